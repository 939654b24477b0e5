// The dot and segment templates of the board, and their look.
#pragma once

class Engine;

// Template names of the dot and the segment.
inline constexpr const char* kPointCellTemplate = "PointCell";
inline constexpr const char* kLineTemplate = "Line";

void RegisterBoardTemplates(Engine& engine);
