// The running Android activity as the game reaches it through the engine's bridge: its
// application context, its UI thread, its toasts and opening web pages. The desktop's is the
// Activity; the game sees only this, read from the engine's player class.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/android/Context.h"
#include "platform/android/ToastService.h"

namespace android {

class ActivityService {
public:
    virtual ~ActivityService() = default;

    virtual Context getApplicationContext() const = 0;
    // From any thread: runs `runnable` on the UI thread, soon after.
    virtual void runOnUiThread(std::function<void()> runnable) = 0;
    // Opens an http or https address in the browser; true if it was started.
    virtual bool OpenWebPage(const std::string& address) const = 0;
    // The toasts now up or waiting, first on screen: for drawing and state dumps.
    virtual std::vector<ToastEntry> toasts() const = 0;

protected:
    // The one running now, which the player class hands out (set by the activity itself).
    static ActivityService* current_;
    friend class GamePlayer;
};

// The engine's Android player class, from which the game reads the running activity.
class GamePlayer {
public:
    static ActivityService* currentActivity() { return ActivityService::current_; }
};

}  // namespace android
