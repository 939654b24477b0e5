// What the page around the game's canvas tells it: whether the player has touched the page
// yet (browsers start sound only after that), the browser's Back button, and the page being
// hidden and shown again, and the link it was opened by.
#pragma once

#include <string>

#include "platform/render/Camera.h"

namespace BrowserPage {
// True once the player has pressed, touched or typed on the page.
bool userHasInteracted();
// From now on the browser's Back button stays on the page and counts as a press of Back,
// until the game lets one leave (LeaveByBack).
void CatchBackButton();
// Presses of the Back button since the last call.
int TakeBackPresses();
// After a press the game took as its own Back: the next press is caught again.
void KeepCatchingBack();
// After a press with nothing in the game to go back from: the browser goes back, off the
// page, as on any site. A touch later on catches Back again, should the page stay.
void LeaveByBack();
// While the page is hidden its frames stop; they go on where they were when it shows again.
void PauseWhileHidden();
// Tells the page a frame was drawn after `workMs` of work (it notes the time of the first
// one, and keeps the work times while Module.dotbendFrameTimes is a list).
void FrameDrawn(double workMs);
// The share code of the link the page was opened by ("…#play=CODE"), once; empty without one.
std::string TakeLinkedCode();
// From then on, notes a "#play=" link the open page is sent to.
void WatchLinks();
// The share code of a link the open page was sent to since the last call; empty without one.
std::string TakeNewLinkedCode();
// The screen's safe area (CSS env(safe-area-inset-*)), in CSS pixels from each side.
ScreenInsets SafeArea();
}  // namespace BrowserPage
