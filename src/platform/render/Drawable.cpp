#include "platform/render/Drawable.h"

#include "platform/core/Engine.h"

namespace {
uint64_t NextSequence() {
    static uint64_t next = 0;  // creation order only; never read back as state
    return next++;
}
}  // namespace

Drawable::Drawable() : sequence_(NextSequence()) {}

DrawList CollectDrawList(Engine& engine) {
    DrawList list;
    for (const auto& object : engine.objects()) {
        if (!object->activeInHierarchy() || object->destroying()) continue;
        for (const auto& c : object->components())
            if (auto* d = dynamic_cast<const Drawable*>(c.get()); d && d->enabled()) d->Draw(list);
    }
    list.Sort();
    return list;
}
