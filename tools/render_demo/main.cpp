// A still showcase of everything the renderer draws (every shape and icon, lines, a masked
// light, text), for looking at the drawing and for measuring the cost of an idle screen:
//   dotbend_render_demo [--window WxH] [--frames N] [--screenshot FILE] [--software] [--animate]
// --animate keeps the win light moving, so every frame is drawn anew.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlEvents.h"
#include "showcase.h"

int main(int argc, char** argv) {
    SdlWindowConfig config;
    long frames = -1;
    std::string screenshot;
    bool animate = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--window" && i + 1 < argc) {
            std::sscanf(argv[++i], "%dx%d", &config.width, &config.height);
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::atol(argv[++i]);
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (arg == "--software") {
            config.softwareRenderer = true;
        } else if (arg == "--animate") {
            animate = true;
        } else {
            std::fprintf(stderr, "usage: %s [--window WxH] [--frames N] [--screenshot FILE] [--software] [--animate]\n", argv[0]);
            return 2;
        }
    }
    Log::Sink log;
    config.assetsDir = std::string(DOTBEND_BINARY_DIR) + "/assets";
    std::string error;
    auto backend = SdlBackend::Create(config, &error);
    if (!backend) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    Engine engine(backend.get());
    engine.RegisterScene(0, "Showcase", [animate](Engine& e) { BuildShowcase(e, animate); });
    engine.Boot(0);
    // The screenshot shows the last frame, after any animation ran.
    if (frames > 0 && !screenshot.empty()) engine.Run(frames - 1);
    if (!screenshot.empty()) backend->RequestScreenshot(screenshot);
    engine.Run(frames > 0 && !screenshot.empty() ? 1 : frames);
    std::fprintf(stderr, "frames drawn: %llu\n", static_cast<unsigned long long>(backend->framesDrawn()));
    return 0;
}
