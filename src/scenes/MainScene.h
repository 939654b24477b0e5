// The main scene (build index 1): the menu, the level list, the board and its popups.
#pragma once

class Engine;

void BuildMainScene(Engine& engine);
