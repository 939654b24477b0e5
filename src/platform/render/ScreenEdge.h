// A UI object that reaches past the portrait picture to the screen's edges, for screens
// taller than the picture (a phone of 19.5 : 9): the picture keeps its size and place, and
// there are no bands above and below it. A full-screen layer (a background, a dim) grows
// to the top and bottom edges; the strip at the foot (the banner) moves down onto the safe
// area's bottom edge and its own graphic grows to the screen's bottom edge below it; a layer
// that covers the screen as it is (the tutorial's shade) only draws beyond the picture. Its
// children may draw beyond the picture too when `withChildren` is set.
#pragma once

#include "platform/core/Component.h"

struct DrawItem;

class ScreenEdge : public Component {
public:
    enum class Reach { AsItIs, TopAndBottom, Foot };
    Reach reach = Reach::TopAndBottom;
    bool withChildren = false;

    // The edge over a graphic's object: its own, or an ancestor's that takes its children.
    static const ScreenEdge* Over(const GameObject& object);
    // Marks the item of a graphic under this edge as drawn beyond the picture, and grows the
    // item of this object's own graphic (upright, in world units) to the edges.
    void Apply(const GameObject& drawn, DrawItem& item) const;

protected:
    void Start() override;
    void Update() override;

private:
    float restY_ = 0;  // the foot strip's place in the picture, local units
};
