// A tap where the player sees the shown control bound to `handler` (with `argument`, when
// given), for the SDL scene tests; false when no such control is on screen.
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/input/PointerInjection.h"
#include "scenes/HandlerTag.h"

inline bool TapControl(Engine& engine, const std::string& handler, const std::string& argument = "") {
    for (const auto& object : engine.objects()) {
        auto* tag = object->GetComponent<HandlerTag>();
        if (!object->activeInHierarchy() || !tag || tag->handler != handler ||
            (!argument.empty() && tag->argument != argument))
            continue;
        const Vector3 at = object->transform().position();
        PointerInjection::Tap(engine, {at.x, at.y});
        return true;
    }
    return false;
}
