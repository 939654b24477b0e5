// The gameplay screen: the goal card, the main card with its dots and segments, the top bar
// (level label, pause, coins) and the bottom bar (settings, undo, restart, hint), and the
// board controller that drives them.
#pragma once

class Engine;
class GameObject;
class GameControl;

struct GamePlayScreen {
    GameObject* screen = nullptr;    // shown and hidden as a whole by the popup manager
    GameControl* control = nullptr;  // on an object of its own that is never hidden
};

// Registers the dot and segment templates and builds the screen, hidden.
GamePlayScreen BuildGamePlayScreen(Engine& engine);
