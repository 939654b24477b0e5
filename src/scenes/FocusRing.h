// The keyboard's focus ring: its own canvas above every screen, popup and ad.
#pragma once

class Engine;
class KeyboardFocus;

KeyboardFocus* BuildFocusRing(Engine& engine);
