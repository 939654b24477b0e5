// A two-state switch: each press flips its value, shows the ON or the OFF face, and then
// fires `uuu`. Setting the value from code only changes the look.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

class CustomToggle : public Component {
public:
    GameObject* ON = nullptr;
    GameObject* OFF = nullptr;
    ButtonClickedEvent uuu;  // after each press

    bool value() const { return _value; }
    void value(bool isOn);

protected:
    // Listens to the click of the button on its own object.
    void Awake() override;

private:
    void Press();
    bool _value = false;
};
