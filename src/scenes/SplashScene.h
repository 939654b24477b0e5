// The splash scene (build index 0): the game's logo fades in on its background, then the
// main scene is loaded.
#pragma once

class Engine;

void BuildSplashScene(Engine& engine);
