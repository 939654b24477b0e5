// Turns sprite and line items of the draw list into anti-aliased triangles in screen pixels:
// the procedural shapes and icons are drawn here, once, for every backend.
#pragma once

#include <array>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"

// A procedural sprite (any shape but Texture), or a Mask item's shape in white.
void BuildSpriteMesh(const DrawItem& item, const Camera& camera, Mesh& out);
// A line item: round joins and caps, width and colour running from start to end.
void BuildLineMesh(const DrawItem& item, const Camera& camera, Mesh& out);
// The pixel corners of a sprite's rectangle: top-left, top-right, bottom-right, bottom-left
// of its local rectangle (for textures and text).
std::array<Vector2, 4> SpriteCorners(const DrawItem& item, const Camera& camera);
// The pixel corners of the square around a spotlight's hole and its soft edge, in the same
// order: the rest of its rectangle is all of the item's colour.
std::array<Vector2, 4> SpotlightSquare(const DrawItem& item, const Camera& camera);
