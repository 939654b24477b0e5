// The creation order of drawables, and the frame's draw list gathered from every shown one.
#include "platform/render/Drawable.h"

#include "platform/core/Engine.h"

Drawable::Drawable() : sequence_(Engine::Current().NextDrawOrder()) {}

DrawList CollectDrawList(Engine& engine) {
    DrawList list;
    list.clearColor = engine.camera().backgroundColor();
    for (const auto& object : engine.objects()) {
        if (!object->activeInHierarchy() || object->destroying()) continue;
        for (const auto& c : object->components())
            if (auto* d = dynamic_cast<const Drawable*>(c.get()); d && d->enabled()) d->Draw(list);
    }
    list.Sort();
    return list;
}
