// The tutorial's overlay on the board: the board dimmed but for a soft spotlight (the mask),
// the instruction on a card below the main card, and the hand that shows the move.
#pragma once

class Engine;
class TutorialControl;

// Builds the overlay, hidden, and returns the tutorial on it.
TutorialControl* BuildTutorialOverlay(Engine& engine);
