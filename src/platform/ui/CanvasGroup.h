// Fades and locks a UI subtree: alpha multiplies the colours of everything under it;
// without blocksRaycasts its subtree is transparent to clicks, without interactable its
// buttons take presses but do not click.
#pragma once

#include "platform/core/Component.h"

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

// What the groups above an object (itself included) make of it.
struct GroupState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};
GroupState GroupStateOf(const GameObject& object);
