// The creation order of drawables, and the frame's draw list gathered from every shown one.
#include "platform/render/Drawable.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

Drawable::Drawable() : sequence_(Engine::Current().NextDrawOrder()) {}

DrawList CollectDrawList(Engine& engine) {
    DrawList list;
    CollectDrawList(engine, list);
    return list;
}

void CollectDrawList(Engine& engine, DrawList& list) {
    list.clearColor = engine.camera().backgroundColor();
    list.textLanguage = engine.textLanguage();
    list.items.clear();
    for (const Drawable* d : engine.drawables()) {
        const GameObject& object = *d->gameObject();
        if (d->enabled() && !object.destroying() && object.activeInHierarchy()) d->Draw(list);
    }
    list.Sort();
}
