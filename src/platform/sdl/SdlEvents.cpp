// SDL events → Input. Touch positions come normalised to the window; they are scaled to
// drawable pixels like the mouse's. Mouse events SDL makes from touches are left out (the
// finger events carry them), so what is marked as the mouse is a real one.
#include "platform/sdl/SdlEvents.h"

namespace {
// Touch fingers get device ids after the mouse's 0, so the two never share one.
int TouchDeviceId(SDL_FingerID finger) { return 1 + int(finger & 0x3fffffff); }

Vector2 TouchToPixels(const SDL_TouchFingerEvent& e, Vector2 windowToPixels) {
    int w = 0, h = 0;
    SDL_Window* window = SDL_GetWindowFromID(e.windowID);
    if (!window) window = SDL_GetMouseFocus();
    if (!window) window = SDL_GetKeyboardFocus();
    if (window) SDL_GetWindowSize(window, &w, &h);
    return {e.x * float(w) * windowToPixels.x, e.y * float(h) * windowToPixels.y};
}

Key KeyOf(SDL_Keycode code, Uint16 modifiers) {
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_z: return (modifiers & KMOD_CTRL) && (modifiers & KMOD_SHIFT) ? Key::CtrlShiftZ : Key::Z;
        case SDLK_y: return Key::Y;
        case SDLK_TAB: return (modifiers & KMOD_SHIFT) ? Key::BackTab : Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_u: return Key::U;
        case SDLK_h: return Key::H;
        case SDLK_r: return Key::R;
        case SDLK_s: return Key::S;
        case SDLK_c: return Key::C;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: return Key::Unknown;
    }
}
}  // namespace

void FeedSdlEvent(const SDL_Event& event, Input& input, Vector2 windowToPixels) {
    using Kind = PointerEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            input.Queue({event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, 0,
                         {event.button.x * windowToPixels.x, event.button.y * windowToPixels.y}, true});
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            input.Queue({Kind::Move, 0, {event.motion.x * windowToPixels.x, event.motion.y * windowToPixels.y}, true});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down : event.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
            input.Queue({kind, TouchDeviceId(event.tfinger.fingerId), TouchToPixels(event.tfinger, windowToPixels)});
            return;
        }
        case SDL_WINDOWEVENT:
            // Ups that happen while another window has the input never come here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                event.window.event == SDL_WINDOWEVENT_HIDDEN)
                input.Queue({Kind::Cancel, 0, {}});
            return;
        case SDL_APP_WILLENTERBACKGROUND: input.Queue({Kind::Cancel, 0, {}}); return;
        case SDL_TEXTINPUT: input.QueueText(event.text.text); return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Ctrl+V pastes the clipboard as typed text.
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
                if (char* clip = SDL_GetClipboardText()) {
                    input.QueueText(clip);
                    SDL_free(clip);
                }
                return;
            }
            if (event.key.repeat) return;
            const Key key = KeyOf(event.key.keysym.sym, event.key.keysym.mod);
            if (key == Key::Unknown) return;
            // Shift (or Ctrl) may be let go before Tab or Z: lifting the key lifts all its kinds.
            if (event.type == SDL_KEYUP && (key == Key::Tab || key == Key::BackTab)) {
                input.QueueKey(Key::Tab, false);
                input.QueueKey(Key::BackTab, false);
                return;
            }
            if (event.type == SDL_KEYUP && (key == Key::Z || key == Key::CtrlShiftZ)) {
                input.QueueKey(Key::Z, false);
                input.QueueKey(Key::CtrlShiftZ, false);
                return;
            }
            input.QueueKey(key, event.type == SDL_KEYDOWN);
            return;
        }
        default: return;
    }
}
