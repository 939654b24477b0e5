// Combining the canvas groups above an object.
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

GroupState GroupStateOf(const GameObject& object) {
    GroupState state;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            // A disabled group is skipped, but the groups above it still count.
            if (!group->enabled()) continue;
            // Nested fades multiply, so 0.5 inside 0.5 gives 0.25, while a single false flag on
            // the way up settles the result.
            state.alpha *= group->alpha;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            state.interactable = state.interactable && group->interactable;
        }
    }
    return state;
}
