/*
 * Copies the leader's enabled state to the follower each update.
 */
#include "scenes/FollowEnabled.h"

#include "platform/ui/Image.h"

void FollowEnabled::Update() {
    if (leader && follower && follower->enabled() != leader->enabled()) follower->enabled(leader->enabled());
}
