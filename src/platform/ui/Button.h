// A UI button: clicks (press and release over it) call its listeners. While held under the
// pointer it looks pressed: its subtree draws at 95 % scale and slightly darker.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"

class ButtonClickedEvent {
public:
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Calls a copy of the list, so a listener may rebind the button.
    void Invoke() const;

private:
    std::vector<std::function<void()>> listeners_;
};

class Button : public Component {
public:
    static constexpr float kPressedScale = 0.95f;
    static constexpr float kPressedShade = 0.85f;

    ButtonClickedEvent onClick;
    bool interactable = true;

    // Interactable itself and in its canvas groups.
    bool IsInteractable() const;
    // Held by the pointer, which is over it now.
    bool pressed() const { return pressed_; }

private:
    friend class EventSystem;
    bool pressed_ = false;
};
