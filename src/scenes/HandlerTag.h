// Names the game operation a control is bound to (its click, a toggle's event, a collider's
// touch), e.g. "GotoSelectLevel" with argument "1", or "OnClick" with the level number.
// Scripts press controls by these names, through real pointer input.
#pragma once

#include <string>

#include "platform/core/Component.h"

class HandlerTag : public Component {
public:
    HandlerTag(std::string handler_, std::string argument_ = "") : handler(std::move(handler_)), argument(std::move(argument_)) {}
    std::string handler;
    std::string argument;
};
