// The page's side of user activation, the Back button and the first frame, in JavaScript.
#include "platform/browser/BrowserPage.h"

#include <emscripten.h>

// Set by the page's own listeners on the events that let a page start sound.
EM_JS(int, PageUserActivated, (), { return Module.dotbendTouched ? 1 : 0; });

// Back leaves the entry the game pushed; it is pushed again at once, so the next Back is
// caught too, and the page's address never changes.
EM_JS(void, PageCatchBack, (), {
    Module.dotbendBackPresses = 0;
    history.pushState({dotbend : true}, "");
    window.addEventListener("popstate", function() {
        Module.dotbendBackPresses++;
        history.pushState({dotbend : true}, "");
    });
});

EM_JS(int, PageTakeBack, (), {
    const n = Module.dotbendBackPresses || 0;
    Module.dotbendBackPresses = 0;
    return n;
});

EM_JS(void, PageFrameDrawn, (double workMs), {
    if (Module.dotbendFirstFrameAt === undefined) Module.dotbendFirstFrameAt = performance.now();
    if (Array.isArray(Module.dotbendFrameTimes)) Module.dotbendFrameTimes.push(workMs);
});

namespace BrowserPage {
bool userHasInteracted() { return PageUserActivated() != 0; }
void CatchBackButton() { PageCatchBack(); }
int TakeBackPresses() { return PageTakeBack(); }
void FrameDrawn(double workMs) { PageFrameDrawn(workMs); }
}  // namespace BrowserPage
