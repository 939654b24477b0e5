// The running Android activity, on the desktop: its application context, its UI thread (a
// queue the main loop runs once a frame), its toasts, and opening web pages in the browser.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/android/Context.h"
#include "platform/android/ToastQueue.h"
#include "platform/core/Component.h"
#include "platform/core/Lifetime.h"
#include "platform/core/TaskQueue.h"
#include "platform/web/WebAddress.h"

class Engine;

namespace android {

class UiThread;

class Activity {
public:
    // Its UI thread is run by an object it adds to the engine (kept across scene loads).
    // One activity at a time.
    explicit Activity(Engine& engine);
    ~Activity();
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    static Activity* Current() { return current_; }

    Context getApplicationContext() const { return Context(toasts_); }
    // From any thread: runs `runnable` on the UI thread, during the next frame.
    void runOnUiThread(std::function<void()> runnable) { uiThread_.Post(std::move(runnable)); }

    // Opens an http or https address in the desktop's browser (anything else is refused
    // with a log warning); true if the browser was started.
    bool OpenWebPage(const std::string& address) const { return OpenWebAddress(address, launcher_); }
    // Tests put a launcher here that records instead of starting a program.
    void programLauncher(ProgramLauncher launcher) { launcher_ = std::move(launcher); }

    // The toasts now up or waiting, first on screen: for drawing and state dumps.
    std::vector<ToastEntry> toasts() const { return toasts_->toasts(); }

    // One pass of the UI thread, `realDt` seconds after the last: toasts age, then the
    // runnables posted so far run.
    void RunUiThread(float realDt);

private:
    // The game reaches the activity through a static of the player class (GamePlayer), as
    // on Android, so the running one is found here.
    static Activity* current_;

    std::shared_ptr<ToastQueue> toasts_ = std::make_shared<ToastQueue>();
    TaskQueue uiThread_;
    ProgramLauncher launcher_ = SpawnProgram;
    Ref<UiThread> pump_;
};

// Runs the activity's UI thread once a frame.
class UiThread final : public Component {
public:
    explicit UiThread(Activity& activity) : activity_(&activity) {}
    void Detach() { activity_ = nullptr; }

protected:
    void Update() override;

private:
    Activity* activity_;
};

// The engine's Android player class, from which the game reads the running activity.
class GamePlayer {
public:
    static Activity* currentActivity() { return Activity::Current(); }
};

}  // namespace android
