// The desktop activity: one at a time, with a UI thread run once a frame by an object in the
// engine.
#include "platform/android/Activity.h"

#include <stdexcept>

#include "platform/core/Engine.h"

namespace android {

Activity::Activity(Engine& engine) {
    if (current_) throw std::logic_error("only one activity may run at a time");
    current_ = this;
    GameObject* host = engine.CreateObject("AndroidUiThread");
    host->dontDestroyOnLoad = true;
    pump_ = RefTo(host->AddComponent<UiThread>(*this));
}

Activity::~Activity() {
    if (UiThread* pump = pump_.get()) {
        pump->Detach();
        pump->engine().Destroy(pump->gameObject());
    }
    current_ = nullptr;
}

void Activity::RunUiThread(float realDt) {
    toasts_->Tick(realDt);
    uiThread_.RunPending();
}

void UiThread::Update() {
    // Real time: the system's toasts keep their pace while the game's time is stopped.
    if (activity_) activity_->RunUiThread(engine().time().unscaledDeltaTime());
}

}  // namespace android
