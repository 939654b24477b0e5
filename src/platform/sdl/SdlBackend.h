// The SDL backend: a resizable (optionally fullscreen, high-DPI) window that reopens where it
// was, the event pump that feeds the engine's input, drawing of the draw list, and screenshots.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/FrameReport.h"

// SDL stays behind this header: what includes it (the app, its tests) sees no SDL type.
struct SDL_Renderer;
struct SDL_Window;
class SdlDrawer;

struct SdlWindowConfig {
    int width = 540, height = 960;  // window size in screen coordinates (portrait)
    bool positioned = false;         // x, y: a remembered place (otherwise centred)
    int x = 0, y = 0;
    bool fullscreen = false;
    bool hidden = false;             // no visible window (tests, screenshots)
    std::string title = "dotbend";
    // The window's class (X11) and app id (Wayland): the desktop entry's id, so that shells
    // match the window to its menu entry and icon.
    std::string appId = "io.github.dotbend.dotbend";
    std::string assetsDir = "assets";
    // Force SDL's software renderer (a machine without a GPU draws faster with it).
    bool softwareRenderer = false;
    // Keep the picture in a texture of its own even where the window keeps its pixels, as on
    // a GPU (tests of that way of drawing).
    bool keepFrame = false;
    // The window keeps its pixels from one frame to the next on any renderer (a browser's
    // canvas with a preserved drawing buffer): the picture is drawn straight into it, with no
    // texture of its own to switch to and copy from every frame.
    bool windowKeepsPixels = false;
};

// The pixels of a drawn frame, 0xAARRGGBB, row by row from the top.
struct FrameImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

// The window as the next run should reopen it: its place and size out of full screen.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
};

class SdlBackend final : public Backend {
public:
    // The window and renderer, or null with a one-line reason in `error` (without a display
    // it names --headless and xvfb-run).
    static std::unique_ptr<SdlBackend> Create(const SdlWindowConfig& config, std::string* error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool PumpEvents(Engine& engine) override;
    // Draws and presents the frame; an unchanged frame of an undisturbed window is skipped,
    // so a still screen costs almost nothing.
    void Render(Engine& engine) override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;

    // Draws the scene as it stands now and returns its pixels (nothing is presented).
    FrameImage Capture(Engine& engine);
    // Writes the scene as it stands now to a PNG file; false with a reason in `error`.
    bool SaveScreenshot(Engine& engine, const std::string& path, std::string* error = nullptr);
    // Writes the next presented frame to a PNG file (the --screenshot option).
    void RequestScreenshot(std::string path) { pendingScreenshot_ = std::move(path); }

    // Drawable pixels per window coordinate (above 1 on high-DPI screens).
    Vector2 windowToPixels() const;
    // The window's edges a notch, rounded corners or the system's bars may hide, in window
    // coordinates from each side; the picture keeps inside the rest.
    void SafeArea(ScreenInsets window) { safe_ = window; }
    SDL_Window* window() const { return window_; }
    WindowPlace place() const;
    // F11: full screen (the desktop's size) on and off.
    void ToggleFullscreen();
    uint64_t framesDrawn() const { return framesDrawn_; }
    // The pixels the last drawing redrew (the rest of the kept frame was still right).
    PixelRect lastDamage() const;
    // How full the drawer's shape cache is, against its budget.
    CacheUse shapeCache() const;
    // Where the last drawing set its texts (SdlDrawer::lastTexts); none before the first.
    std::vector<TextPlacement> lastTexts() const;
    // How many of the rendered text lines kept show a character as an empty box (no face has
    // it, or the one that has it is still being fetched).
    std::size_t boxedTextLines() const;

private:
    SdlBackend() = default;
    void DrawFrame(Engine& engine, const DrawList& list);
    void UpdateCamera(Engine& engine);
    void NoteWindowedPlace();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    bool videoStarted_ = false;
    bool imageStarted_ = false;
    DrawList lastDrawn_;
    DrawList collected_;        // this frame's list; swapped with lastDrawn_ so both keep their storage
    bool redrawAll_ = true;     // the kept frame is lost or the wrong size
    bool presentNeeded_ = true; // the window must be shown its picture again
    int lastW_ = 0, lastH_ = 0;
    ScreenInsets safe_, lastSafe_;  // in window coordinates
    PixelRect windowed_;  // the last place and size out of full screen
    uint64_t framesDrawn_ = 0;
    std::string pendingScreenshot_;
};

// The one line printed when no display is found.
std::string NoDisplayMessage(const std::string& reason);
