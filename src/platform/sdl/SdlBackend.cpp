// The SDL window and renderer, the event pump, a frame's drawing and screenshots.
#include "platform/sdl/SdlBackend.h"

#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Drawable.h"
#include "platform/sdl/SdlDrawer.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlTexture.h"
#include "platform/sdl/WindowPlacement.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kStarted = Clock::now();  // before main(): the start the player waits from

bool EnvIs(const char* name, const char* value) {
    const char* v = std::getenv(name);
    return v && SDL_strcasecmp(v, value) == 0;
}

// Without an X or Wayland display and without an explicit driver SDL would try the console
// drivers and fail with a message that helps nobody.
bool NoDisplayAvailable() {
#if defined(__linux__)
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return false;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(x && *x) && !(wayland && *wayland);
#else
    return false;
#endif
}

void ApplyRendererHints(const SdlWindowConfig& config) {
    if (config.softwareRenderer) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // The software renderer must also draw straight into the window's surface; otherwise
    // SDL still presents every frame through OpenGL, which costs a CPU-only machine dearly.
    if (config.softwareRenderer || EnvIs("SDL_RENDER_DRIVER", "software"))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Mesa's CPU OpenGL would start a thread per core for a small 2D game.
    setenv("LP_NUM_THREADS", "0", 0);
}

// SDL 2.26 reads the window class and app id from these variables as it makes the window
// (newer SDL from its app id hint); a value the player set stays.
void ApplyAppId(const std::string& appId) {
    setenv("SDL_VIDEO_X11_WMCLASS", appId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId.c_str(), 0);
    SDL_SetHintWithPriority("SDL_APP_ID", appId.c_str(), SDL_HINT_DEFAULT);
}

FrameImage ReadBackBuffer(SDL_Renderer* renderer) {
    FrameImage image;
    SDL_GetRendererOutputSize(renderer, &image.width, &image.height);
    image.pixels.resize(std::size_t(image.width) * std::size_t(image.height));
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * 4);
    return image;
}

bool WritePng(FrameImage& image, const std::string& path, std::string* error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok && error) *error = "cannot write " + path + ": " + SDL_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

std::string NoDisplayMessage(const std::string& reason) {
    return "No display to open a window on (" + reason +
           "): run dotbend --headless, or give it a virtual display: xvfb-run dotbend";
}

namespace {
// Once the window manager tells the size of its frame, the window moves (or shrinks) so that
// the frame too is on the screen; where it does not tell, the guess stands.
void FitFrameOnScreen(SDL_Window* window, SDL_Rect placed) {
    SDL_PumpEvents();
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
    const SDL_Rect fitted = PlaceOnScreen(placed, true, DisplayBounds(), frame);
    if (fitted.w != placed.w || fitted.h != placed.h) SDL_SetWindowSize(window, fitted.w, fitted.h);
    if (fitted.x != placed.x || fitted.y != placed.y) SDL_SetWindowPosition(window, fitted.x, fitted.y);
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlWindowConfig& config, std::string* error) {
    auto fail = [&](std::string text) {
        if (error) *error = std::move(text);
        return nullptr;
    };
    if (NoDisplayAvailable()) return fail(NoDisplayMessage("neither DISPLAY nor WAYLAND_DISPLAY is set"));
    ApplyRendererHints(config);
    ApplyAppId(config.appId);

    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    // SIGINT and SIGTERM are the program's to handle (SDL would turn them into a plain quit).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(NoDisplayMessage(SDL_GetError()));
    backend->videoStarted_ = true;
    backend->imageStarted_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!backend->imageStarted_) Log::Warning(std::string("PNG support is off: ") + IMG_GetError());

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    // A remembered place is checked against today's screens, a new window centred; either
    // way the window opens wholly on a screen, with room for the frame the window manager
    // adds. A hidden window (tests, screenshots) is on no screen and keeps the size asked for.
    SDL_Rect place{config.x, config.y, std::max(1, config.width), std::max(1, config.height)};
    if (!config.hidden) {
        place = PlaceOnScreen(place, config.positioned, DisplayBounds(), kGuessedFrame);
    } else if (!config.positioned) {
        const SDL_Rect screen = DisplayBounds().front();
        place.x = screen.x + (screen.w - place.w) / 2;
        place.y = screen.y + (screen.h - place.h) / 2;
    }
    backend->window_ = SDL_CreateWindow(config.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!backend->window_) return fail(NoDisplayMessage(SDL_GetError()));
    if (!config.fullscreen && !config.hidden) FitFrameOnScreen(backend->window_, place);
    backend->NoteWindowedPlace();
    if (config.fullscreen) backend->windowed_ = {place.x, place.y, place.w, place.h};  // the window to come back to out of full screen
    // No vsync: the engine paces frames by sleeping, which also holds where vsync does not
    // throttle (software rendering, offscreen drivers).
    backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, 0);
    if (!backend->renderer_) return fail(std::string("Cannot draw in the window: ") + SDL_GetError());
    // Of the desktop's renderers only SDL's software one draws in memory that keeps its pixels
    // across a present.
    const bool windowKeeps = config.windowKeepsPixels || IsSoftwareRenderer(backend->renderer_);
    backend->drawer_ = std::make_unique<SdlDrawer>(backend->renderer_, config.assetsDir, config.keepFrame || !windowKeeps);
    return backend;
}

SdlBackend::~SdlBackend() {
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (imageStarted_) IMG_Quit();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2 SdlBackend::windowToPixels() const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    return {float(pw) / float(std::max(1, ww)), float(ph) / float(std::max(1, wh))};
}

WindowPlace SdlBackend::place() const {
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    return {windowed_.x, windowed_.y, windowed_.w, windowed_.h, fullscreen};
}

void SdlBackend::ToggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!fullscreen) NoteWindowedPlace();
    if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("Full screen cannot be switched: ") + SDL_GetError());
    redrawAll_ = true;
}

// Full screen and maximised windows keep the place they came from, which the next run reopens.
void SdlBackend::NoteWindowedPlace() {
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
}

void SdlBackend::UpdateCamera(Engine& engine) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != lastW_ || h != lastH_ || safe_ != lastSafe_) redrawAll_ = true;
    lastW_ = w, lastH_ = h, lastSafe_ = safe_;
    // Letterboxing: only the mapping to pixels changes; world and canvas positions stay.
    engine.camera().SetScreenSize(w, h);
    const Vector2 scale = windowToPixels();
    const auto px = [](int inset, float s) { return int(std::lround(float(inset) * s)); };
    engine.camera().SetSafeArea(
        {px(safe_.top, scale.y), px(safe_.right, scale.x), px(safe_.bottom, scale.y), px(safe_.left, scale.x)});
}

bool SdlBackend::PumpEvents(Engine& engine) {
    const Vector2 scale = windowToPixels();
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: open = false; break;
        case SDL_WINDOWEVENT:
            presentNeeded_ = true;  // exposed, resized, restored: the window needs its picture again
            if (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                NoteWindowedPlace();
            FeedSdlEvent(event, engine.input(), scale);
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11) {
                if (!event.key.repeat) ToggleFullscreen();
                break;
            }
            FeedSdlEvent(event, engine.input(), scale);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: redrawAll_ = true; break;
        default: FeedSdlEvent(event, engine.input(), scale); break;
        }
    }
    UpdateCamera(engine);  // after the events, so a resize among them counts this frame
    return open;
}

void SdlBackend::DrawFrame(Engine& engine, const DrawList& list) {
    drawer_->Draw(list, engine.camera(), redrawAll_);
    redrawAll_ = false;
}

void SdlBackend::Render(Engine& engine) {
    UpdateCamera(engine);
    CollectDrawList(engine, collected_);
    if (drawer_->FacesArrived()) redrawAll_ = true;
    if (!presentNeeded_ && !redrawAll_ && pendingScreenshot_.empty() && collected_ == lastDrawn_) return;
    DrawFrame(engine, collected_);
    if (!pendingScreenshot_.empty()) {
        std::string error;
        const std::string path = std::exchange(pendingScreenshot_, {});
        FrameImage image = ReadBackBuffer(renderer_);
        if (WritePng(image, path, &error))
            Log::Info("Screenshot written to " + path);
        else
            Log::Error("Screenshot: " + error);
    }
    SDL_RenderPresent(renderer_);
    // To standard error only: a timing in the game's log would make runs differ.
    if (framesDrawn_++ == 0)
        std::fprintf(stderr, "First frame presented %.1f ms after start\n",
                     std::chrono::duration<double, std::milli>(Clock::now() - kStarted).count());
    std::swap(lastDrawn_, collected_);
    presentNeeded_ = false;
}

FrameImage SdlBackend::Capture(Engine& engine) {
    UpdateCamera(engine);
    DrawFrame(engine, CollectDrawList(engine));
    return ReadBackBuffer(renderer_);
}

bool SdlBackend::SaveScreenshot(Engine& engine, const std::string& path, std::string* error) {
    FrameImage image = Capture(engine);
    return WritePng(image, path, error);
}

PixelRect SdlBackend::lastDamage() const {
    const SDL_Rect d = drawer_->lastDamage();
    return {d.x, d.y, d.w, d.h};
}
std::vector<TextPlacement> SdlBackend::lastTexts() const {
    return drawer_ ? drawer_->lastTexts() : std::vector<TextPlacement>{};
}

CacheUse SdlBackend::shapeCache() const { return drawer_->shapeCache(); }

std::size_t SdlBackend::boxedTextLines() const { return drawer_ ? drawer_->textCache().boxed : 0; }

std::string SdlBackend::ClipboardText() {
    char* clip = SDL_GetClipboardText();
    if (!clip) return {};
    std::string text = clip;
    SDL_free(clip);
    return text;
}

void SdlBackend::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }
