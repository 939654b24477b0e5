// The consent popup's controller: binds its three buttons to the ads service's answers.
#pragma once

#include "platform/core/Component.h"

class Button;
class GameObject;

class GDPR : public Component {
public:
    Button* ShowPP = nullptr;  // opens the privacy policy
    Button* Accept = nullptr;  // personalised ads
    Button* Cancle = nullptr;  // non-personalised ads
    // The game's own privacy policy on a card of the popup, shown when no address is set.
    GameObject* ownPolicy = nullptr;

protected:
    void Start() override;
};
