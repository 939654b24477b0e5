// Coloured triangles in screen pixels: what the shape builders make and a backend uploads.
#pragma once

#include <vector>

#include "platform/core/Math.h"

struct MeshVertex {
    Vector2 position;  // pixels, y down
    Color color;
    Vector2 uv;        // texture coordinates, when the mesh is textured
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;

    int Add(Vector2 p, Color c, Vector2 uv = {}) {
        vertices.push_back({p, c, uv});
        return int(vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    void Quad(int a, int b, int c, int d) { Triangle(a, b, c), Triangle(a, c, d); }
    bool empty() const { return indices.empty(); }
    void Clear() { vertices.clear(), indices.clear(); }
};
