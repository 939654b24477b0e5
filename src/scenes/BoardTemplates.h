// The dot and segment templates of the board, and their look.
#pragma once

class Engine;

void RegisterBoardTemplates(Engine& engine);
