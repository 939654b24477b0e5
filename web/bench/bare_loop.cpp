// The floor any SDL game pays in a browser page: a canvas that SDL sizes to the page at its
// pixel ratio, as it does the game's, and 65 moving triangles on every animation frame.
// web/bench/fps.mjs measures it beside the game, built the same way, and compares.
#include <SDL.h>
#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Loop {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Vertex> vertices;
    int frame = 0;
};

// 65 triangles in a ring that turns a little every frame, so each frame is really drawn.
void Frame(void* arg) {
    Loop& loop = *static_cast<Loop*>(arg);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(loop.renderer, &w, &h);
    loop.vertices.clear();
    const float cx = float(w) / 2, cy = float(h) / 2, r = 0.45f * float(std::min(w, h));
    for (int i = 0; i < 65; ++i) {
        const float a0 = float(i) * 6.2831853f / 65 + float(loop.frame) * 0.01f;
        const float a1 = a0 + 6.2831853f / 65;
        const SDL_Color c{Uint8(60 + i * 3), Uint8(120 + i), 200, 255};
        loop.vertices.push_back({{cx, cy}, c, {0, 0}});
        loop.vertices.push_back({{cx + r * std::cos(a0), cy + r * std::sin(a0)}, c, {0, 0}});
        loop.vertices.push_back({{cx + r * std::cos(a1), cy + r * std::sin(a1)}, c, {0, 0}});
    }
    SDL_SetRenderDrawColor(loop.renderer, 20, 20, 30, 255);
    SDL_RenderClear(loop.renderer);
    SDL_RenderGeometry(loop.renderer, nullptr, loop.vertices.data(), int(loop.vertices.size()), nullptr, 0);
    SDL_RenderPresent(loop.renderer);
    ++loop.frame;
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    static Loop loop;
    loop.window = SDL_CreateWindow("bare loop", 0, 0, 540, 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    loop.renderer = loop.window ? SDL_CreateRenderer(loop.window, -1, 0) : nullptr;
    if (!loop.renderer) {
        std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        return 1;
    }
    emscripten_set_main_loop_arg(Frame, &loop, 0, true);
}
