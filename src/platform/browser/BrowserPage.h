// What the page around the game's canvas tells it: whether the player has touched the page
// yet (browsers start sound only after that), and the browser's Back button.
#pragma once

namespace BrowserPage {
// True once the player has pressed, touched or typed on the page.
bool userHasInteracted();
// From now on the browser's Back button stays on the page and counts as a press of Back.
void CatchBackButton();
// Presses of the Back button since the last call.
int TakeBackPresses();
// Tells the page a frame was drawn after `workMs` of work (it notes the time of the first
// one, and keeps the work times while Module.dotbendFrameTimes is a list).
void FrameDrawn(double workMs);
}  // namespace BrowserPage
