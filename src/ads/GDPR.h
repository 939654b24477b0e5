// The consent popup's controller: binds its three buttons to the ads service's answers.
#pragma once

#include "platform/core/Component.h"

class Button;

class GDPR : public Component {
public:
    Button* ShowPP = nullptr;  // opens the privacy policy
    Button* Accept = nullptr;  // personalised ads
    Button* Cancle = nullptr;  // non-personalised ads

protected:
    void Start() override;
};
