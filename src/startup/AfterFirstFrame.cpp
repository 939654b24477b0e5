#include "startup/AfterFirstFrame.h"

#include "platform/core/Engine.h"

AfterFirstFrame& AfterFirstFrame::Create(Engine& engine) {
    GameObject* object = engine.CreateObject(kObjectName);
    object->dontDestroyOnLoad = true;
    return *object->AddComponent<AfterFirstFrame>();
}

void AfterFirstFrame::Update() {
    // The first update comes before the first frame is drawn: start with the second.
    if (++updates_ < 2) return;
    if (!jobs_.empty()) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        job(engine());
    }
    if (jobs_.empty()) engine().Destroy(gameObject());
}
