// Button listeners and interactability.
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

void ButtonClickedEvent::Invoke() const {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener();
}

// The groups are walked afresh on each call, so changing an ancestor's group takes effect without
// touching this button's flag.
bool Button::IsInteractable() const { return interactable && GroupStateOf(*gameObject()).interactable; }
