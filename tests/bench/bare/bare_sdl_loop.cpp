// The floor any SDL game pays: a window, 65 moving triangles a frame, paced to 60 fps by
// sleeping. scripts/bench.sh runs it beside the game on the same driver and compares.
// Usage: dotbend_bare_loop WIDTH HEIGHT SECONDS
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kStarted = Clock::now();  // taken before main(), as the game's is

double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// 65 triangles in a ring that turns a little every frame, so each frame is really drawn.
void Triangles(int frame, int w, int h, std::vector<SDL_Vertex>& out) {
    out.clear();
    const float cx = float(w) / 2, cy = float(h) / 2, r = 0.45f * float(std::min(w, h));
    for (int i = 0; i < 65; ++i) {
        const float a0 = float(i) * 6.2831853f / 65 + float(frame) * 0.01f;
        const float a1 = a0 + 6.2831853f / 65;
        const SDL_Color c{Uint8(60 + i * 3), Uint8(120 + i), 200, 255};
        out.push_back({{cx, cy}, c, {0, 0}});
        out.push_back({{cx + r * std::cos(a0), cy + r * std::sin(a0)}, c, {0, 0}});
        out.push_back({{cx + r * std::cos(a1), cy + r * std::sin(a1)}, c, {0, 0}});
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT SECONDS\n", argv[0]);
        return 2;
    }
    const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
    const int frames = int(std::atof(argv[3]) * 60);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<SDL_Vertex> vertices;
    auto deadline = Clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 20, 20, 30, 255);
        SDL_RenderClear(renderer);
        Triangles(frame, w, h, vertices);
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), int(vertices.size()), nullptr, 0);
        SDL_RenderPresent(renderer);
        if (frame == 0) std::fprintf(stderr, "First frame presented %.1f ms after start\n", MsSince(kStarted));
        deadline += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
        const auto now = Clock::now();
        if (deadline < now) {
            std::fprintf(stderr, "Late frame %d: %.1f ms over\n", frame + 1,
                         std::chrono::duration<double, std::milli>(now - deadline).count());
            deadline = now;
        } else {
            std::this_thread::sleep_until(deadline);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
