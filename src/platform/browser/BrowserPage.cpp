// The page's side of user activation, the Back button, hiding and the first frame, in JavaScript.
#include "platform/browser/BrowserPage.h"

#include <emscripten.h>

#include <string>

// Set by the page's own listeners on the events that let a page start sound.
EM_JS(int, PageUserActivated, (), { return Module.dotbendTouched ? 1 : 0; });

// The game keeps one history entry of its own above the page's: Back leaves it (a popstate),
// and the game answers in its next frame by pushing it again or by going back once more. A
// reload stays on that entry, so it is not pushed twice.
EM_JS(void, PageCatchBack, (), {
    const back = Module.dotbendBack = {presses : 0, caught : true};
    if (!(history.state && history.state.dotbend)) history.pushState({dotbend : true}, "");
    window.addEventListener("popstate", function() {
        if (!back.caught) return;
        back.caught = false;
        back.presses++;
    });
    window.addEventListener("pointerdown", function() {
        if (back.caught || back.presses > 0) return;
        back.caught = true;
        history.pushState({dotbend : true}, "");
    }, {capture : true});
});

EM_JS(int, PageTakeBack, (), {
    const back = Module.dotbendBack;
    const n = back ? back.presses : 0;
    if (back) back.presses = 0;
    return n;
});

EM_JS(void, PageKeepBack, (), {
    const back = Module.dotbendBack;
    if (!back || back.caught) return;
    back.caught = true;
    history.pushState({dotbend : true}, "");
});

// With nothing before the page (a tab opened on it, an installed app) going back would do
// nothing: the window closes instead, as Back closes such a tab or app on a phone. The game's
// own entry is always the last, so the page's is the only other one when there are two.
EM_JS(void, PageLeave, (), {
    if (history.length <= 2) window.close();
    else history.back();
});

// The sound stops with the frames, or the worklet would play the last queued samples and then
// silence on a running audio context.
EM_JS(void, PagePauseWhileHidden, (), {
    document.addEventListener("visibilitychange", function() {
        const audio = Module.dotbendAudio && Module.dotbendAudio.context;
        if (document.hidden) {
            Module.pauseMainLoop();
            if (audio) audio.suspend();
        } else {
            if (audio) audio.resume();
            Module.resumeMainLoop();
        }
    });
});

EM_JS(void, PageFrameDrawn, (double workMs), {
    Module.dotbendFrames = (Module.dotbendFrames || 0) + 1;
    if (Module.dotbendFirstFrameAt === undefined) {
        Module.dotbendFirstFrameAt = performance.now();
        if (Module.dotbendStarted) Module.dotbendStarted();
    }
    if (Array.isArray(Module.dotbendFrameTimes)) Module.dotbendFrameTimes.push(workMs);
});

// A link to the page ending in "#play=CODE" hands the game a share code. The part after "#"
// never reaches a server, so the link works offline too. The hash is read once and taken off
// the address, so a reload does not open the level again.
EM_JS(int, PageTakeLinkedCode, (char* out, int size), {
    const found = /^#play=([^&]*)/.exec(location.hash);
    if (!found) return 0;
    let code = found[1];
    try {
        code = decodeURIComponent(code);
    } catch (e) {
    }
    history.replaceState(history.state, "", location.pathname + location.search);
    stringToUTF8(code, out, size);
    return 1;
});

// A page already open that is sent to a "#play=" link (a link followed in the installed app, a
// code pasted into the address) changes only its hash: the page stays and notes the change.
EM_JS(void, PageWatchLinks, (), {
    window.addEventListener("hashchange", function() {
        Module.dotbendLinkChanged = true;
    });
});

EM_JS(int, PageTakeLinkChange, (), {
    const changed = Module.dotbendLinkChanged === true;
    Module.dotbendLinkChanged = false;
    return changed ? 1 : 0;
});

// The page keeps the insets up to date (Module.dotbendInsets: top, right, bottom, left).
EM_JS(void, PageSafeArea, (int* out), {
    const insets = Module.dotbendInsets || [0, 0, 0, 0];
    for (let i = 0; i < 4; ++i) HEAP32[(out >> 2) + i] = Math.round(insets[i]);
});

namespace BrowserPage {
bool userHasInteracted() { return PageUserActivated() != 0; }
void CatchBackButton() { PageCatchBack(); }
int TakeBackPresses() { return PageTakeBack(); }
void KeepCatchingBack() { PageKeepBack(); }
void LeaveByBack() { PageLeave(); }
void PauseWhileHidden() { PagePauseWhileHidden(); }
void FrameDrawn(double workMs) { PageFrameDrawn(workMs); }
std::string TakeLinkedCode() {
    char code[64] = {};
    return PageTakeLinkedCode(code, sizeof code) ? std::string(code) : std::string();
}
void WatchLinks() { PageWatchLinks(); }
std::string TakeNewLinkedCode() { return PageTakeLinkChange() ? TakeLinkedCode() : std::string(); }

ScreenInsets SafeArea() {
    int out[4] = {0, 0, 0, 0};
    PageSafeArea(out);
    return {out[0], out[1], out[2], out[3]};
}
}  // namespace BrowserPage
