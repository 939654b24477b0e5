// The running Android activity, on the desktop: its application context, its UI thread (a
// queue the main loop runs once a frame), its toasts, and opening web pages in the browser.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/android/ActivityService.h"
#include "platform/android/ToastQueue.h"
#include "platform/core/Component.h"
#include "platform/core/Lifetime.h"
#include "platform/core/TaskQueue.h"
#include "platform/web/WebAddress.h"

class Engine;

namespace android {

class UiThread;

class Activity final : public ActivityService {
public:
    // Its UI thread is run by an object it adds to the engine (kept across scene loads).
    // One activity at a time.
    explicit Activity(Engine& engine);
    ~Activity() override;
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    Context getApplicationContext() const override { return Context(toasts_); }
    // Runs during the next frame.
    void runOnUiThread(std::function<void()> runnable) override { uiThread_.Post(std::move(runnable)); }

    // Opens the address in the desktop's browser (anything else than http or https is refused
    // with a log warning).
    bool OpenWebPage(const std::string& address) const override { return OpenWebAddress(address, launcher_); }
    // Tests put a launcher here that records instead of starting a program.
    void programLauncher(ProgramLauncher launcher) { launcher_ = std::move(launcher); }

    std::vector<ToastEntry> toasts() const override { return toasts_->toasts(); }

    // One pass of the UI thread, `realDt` seconds after the last: toasts age, then the
    // runnables posted so far run.
    void RunUiThread(float realDt);

private:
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

}  // namespace android
