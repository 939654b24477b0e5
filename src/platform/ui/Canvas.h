// The root of a UI tree: 1080 × 1920 canvas units over the camera's reference area, drawn
// above the world on layer 1000 + sortingOrder. Children draw and receive clicks in tree order.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/core/Component.h"

class Engine;
class GameObject;
class Transform;

class Canvas : public Component {
public:
    static constexpr float kWidth = 1080, kHeight = 1920;
    static constexpr int kLayerBase = 1000;

    int sortingOrder = 0;
    int layer() const { return kLayerBase + sortingOrder; }

    // Position of a transform of this canvas's tree in drawing order (later draws above).
    int OrderOf(const Transform& t) const;

    // The nearest canvas at or above an object, or nullptr.
    static Canvas* Of(const GameObject& object);

protected:
    void Awake() override;

private:
    void Rebuild() const;
    mutable std::unordered_map<const Transform*, int> order_;
    mutable uint64_t orderVersion_ = 0;
    mutable bool orderBuilt_ = false;
};

// A root canvas object at the world origin, scaled so one canvas unit is 0.01 world units,
// with its RectTransform covering the reference screen.
Canvas* CreateCanvas(Engine& engine, const std::string& name, int sortingOrder);
