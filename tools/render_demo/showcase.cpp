// Every shape and icon on the Normal mode background, a board card with bent lines and dots,
// the win light shining through the figure, and a few labels.
#include "showcase.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// A bare label (the UI toolkit has the real one).
class Label : public Drawable {
public:
    Label(std::string text, float size, bool bold, Color color, TextAlign align = TextAlign::Center)
        : text_(std::move(text)), size_(size), bold_(bold), color_(color), align_(align) {}
    // The fixed layer of 1000 is far above the -20 to 20 that the scene's sprites use as sorting
    // orders. The item's size is 10 by 2 whatever the text or font size, so nothing here measures
    // or shortens a long text.
    void Draw(DrawList& list) const override {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.layer = 1000;
        item.sequence = sequence();
        item.transform = transform().localToWorld();
        item.color = color_;
        item.text = text_;
        item.fontSize = size_;
        item.bold = bold_;
        item.align = align_;
        item.size = {10, 2};
        list.items.push_back(item);
    }

private:
    std::string text_;
    float size_;
    bool bold_;
    Color color_;
    TextAlign align_;
};

// Sets only what all shapes share. The renderer is returned so that a caller can change the rest,
// such as a corner radius, a ring's thickness or a second colour.
SpriteRenderer* Shape(Engine& e, ShapeKind kind, Vector3 at, Vector2 size, Color color, int order) {
    GameObject* o = e.CreateObject("shape");
    o->transform().position(at);
    Sprite s;
    s.shape = kind;
    auto* r = o->AddComponent<SpriteRenderer>(s, color, size);
    r->sortingOrder(order);
    return r;
}

// Swings the object to and fro along x.
class Sweep : public Component {
protected:
    // x runs from 0.9 to 2.7 around 1.8, past both ends of the sky segment (1.2 to 2.4), and one
    // full swing takes about 3.1 seconds. Unscaled time keeps it moving whatever the game's time
    // scale. Only x is written, so the height set at creation stays.
    void Update() override {
        Vector3 p = transform().position();
        p.x = 1.8f + 0.9f * std::sin(engine().time().unscaledTime() * 2.0f);
        transform().position(p);
    }
};

}  // namespace

void BuildShowcase(Engine& e, bool animate) {
    const Color white{1, 1, 1, 1};
    const Color ink = Color::Hex("#1E1E2E");
    const Color orange = Color::Hex("#E69F00"), sky = Color::Hex("#56B4E9"), green = Color::Hex("#009E73");

    SpriteRenderer* bg = Shape(e, ShapeKind::Gradient, {0, 0}, {12, 21}, Color::Hex("#2B2D6E"), -20);
    // The sprite is edited as a copy and handed back; without the second call the change would
    // stay in the local variable. The same steps recur below.
    Sprite g = bg->sprite();
    g.secondColor = Color::Hex("#5B3FA8");
    bg->sprite(g);
    SpriteRenderer* blur = Shape(e, ShapeKind::Glow, {-3.5f, 6}, {7, 7}, {1, 1, 1, 0.12f}, -19);
    (void)blur;

    // Every shape kind in a grid at the top.
    const ShapeKind kinds[] = {ShapeKind::Rect, ShapeKind::RoundedRect, ShapeKind::Disc, ShapeKind::Ring,
                               ShapeKind::Bar, ShapeKind::ArrowHead, ShapeKind::Hand, ShapeKind::Lock,
                               ShapeKind::Coin, ShapeKind::Star, ShapeKind::IconUndo, ShapeKind::IconRestart,
                               ShapeKind::IconHint, ShapeKind::IconPause, ShapeKind::IconPlay, ShapeKind::IconGear,
                               ShapeKind::IconSound, ShapeKind::IconSoundOff, ShapeKind::IconMusic,
                               ShapeKind::IconMusicOff, ShapeKind::IconArrowLeft, ShapeKind::IconArrowRight,
                               ShapeKind::IconBack, ShapeKind::IconClose, ShapeKind::IconShare, ShapeKind::IconVideo,
                               ShapeKind::IconCheck, ShapeKind::Glow};
    int i = 0;
    for (ShapeKind k : kinds) {
        // Six to a row, 1.7 apart and centred on x = 0; rows go down by 1.45. The coin has i = 8,
        // so column 2 and row 1, at (-0.85, 7.15). The division must stay in integers to give
        // whole rows. The 28 kinds fill five rows, the last at y = 2.8; a sixth, at 1.35, would
        // run into the card.
        const Vector3 at{-4.25f + 1.7f * float(i % 6), 8.6f - 1.45f * float(i / 6)};
        Color c = white;
        if (k == ShapeKind::Coin) c = Color::Hex("#F5B82E");
        if (k == ShapeKind::Lock) c = Color::Hex("#B8B8C8");
        Vector2 size{1.1f, 1.1f};
        if (k == ShapeKind::Bar) size = {1.2f, 0.3f};
        SpriteRenderer* r = Shape(e, k, at, size, c, 0);
        Sprite s = r->sprite();
        if (k == ShapeKind::RoundedRect) s.cornerRadius = 0.25f;
        if (k == ShapeKind::Ring) s.thickness = 0.3f;
        r->sprite(s);
        ++i;
    }

    // The board card: its shadow, the card, faint grid marks.
    SpriteRenderer* shadow = Shape(e, ShapeKind::RoundedRect, {0, -1.55f}, {6.2f, 6.2f}, {0.05f, 0.02f, 0.15f, 0.45f}, -2);
    Sprite ss = shadow->sprite();
    ss.cornerRadius = 0.4f;
    ss.softness = 0.5f;
    shadow->sprite(ss);
    SpriteRenderer* card = Shape(e, ShapeKind::RoundedRect, {0, -1.4f}, {6.0f, 6.0f}, Color::Hex("#F4F1FF"), -1);
    Sprite cs = card->sprite();
    cs.cornerRadius = 0.4f;
    card->sprite(cs);
    // The 5 by 5 marks share the card's centre, (0, -1.4). The line ends and bends below use the
    // same positions: (0, -0.2) is column 2, row 1.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            Shape(e, ShapeKind::Disc, {-2.4f + 1.2f * col, 1.0f - 1.2f * row}, {0.16f, 0.16f}, {0.1f, 0.1f, 0.3f, 0.15f}, 0);

    // A bent segment with its shadow, a straight one, their dots and a ring.
    auto line = [&](std::vector<Vector3> pts, Color c, int order, float width) {
        GameObject* o = e.CreateObject("line");
        auto* lr = o->AddComponent<LineRenderer>();
        lr->SetPositions(std::move(pts));
        lr->startColor(c);
        lr->endColor(c);
        lr->widthMultiplier(width);
        lr->sortingOrder(order);
        return lr;
    };
    const std::vector<Vector3> bent{{-2.4f, 1.0f}, {0.0f, -0.2f}, {-1.2f, -3.8f}};
    std::vector<Vector3> bentShadow;
    // Moved a little right and down, and drawn one order below the real line.
    for (Vector3 p : bent) bentShadow.push_back(p + Vector3{0.05f, -0.08f});
    line(bentShadow, {0.1f, 0.05f, 0.3f, 0.25f}, 1, 0.26f);
    line(bent, orange, 2, 0.26f);
    line({{1.2f, 1.0f}, {2.4f, -2.6f}}, sky, 2, 0.26f);
    // The helper gives both ends one colour, so the far end is made fainter and thinner afterwards
    // through the returned renderer.
    LineRenderer* fading = line({{-2.4f, -3.8f}, {2.4f, -3.8f}}, green, 2, 0.26f);
    fading->endColor(green.WithAlpha(0.2f));
    fading->endWidth(0.08f);
    // At 0.5 across, the dots are wider than the 0.26 line and, being drawn later, cover its ends
    // and its bend.
    for (Vector3 p : {Vector3{-2.4f, 1.0f}, Vector3{0.0f, -0.2f}, Vector3{-1.2f, -3.8f}})
        Shape(e, ShapeKind::Disc, p, {0.5f, 0.5f}, orange, 11);
    for (Vector3 p : {Vector3{1.2f, 1.0f}, Vector3{2.4f, -2.6f}}) Shape(e, ShapeKind::Disc, p, {0.5f, 0.5f}, sky, 11);
    SpriteRenderer* ring = Shape(e, ShapeKind::Ring, {0.0f, -0.2f}, {0.9f, 0.9f}, orange, 12);
    Sprite rs = ring->sprite();
    rs.thickness = 0.18f;
    ring->sprite(rs);

    // The win light: masks over the sky segment and its dots, a light band crossing them.
    SpriteRenderer* bar = Shape(e, ShapeKind::Bar, {1.8f, -0.8f}, {0, 0}, sky, 3);
    bar->enabled(false);
    auto mask = [&](Vector3 at, Vector2 size, float rot, ShapeKind k) {
        // The rotation is in degrees, hence the conversion from radians where the segment's mask
        // is made.
        GameObject* o = e.CreateObject("mask");
        o->transform().position(at);
        o->transform().rotation(rot);
        Sprite s;
        s.shape = k;
        o->AddComponent<SpriteMask>(s, size);
    };
    // The step from the sky segment's first end (1.2, 1.0) to its second (2.4, -2.6). It gives a
    // length of about 3.79 and an angle of about -71.6 degrees; the mask's centre, (1.8, -0.8), is
    // the midpoint. These numbers, the width 0.26 and the dots' 0.5 repeat the drawn segment's, so
    // moving it means changing both.
    const float dx = 1.2f, dy = -3.6f;
    const float len = std::sqrt(dx * dx + dy * dy);
    mask({1.8f, -0.8f}, {len, 0.26f}, std::atan2(dy, dx) * 57.29578f, ShapeKind::Rect);
    mask({1.2f, 1.0f}, {0.5f, 0.5f}, 0, ShapeKind::Disc);
    mask({2.4f, -2.6f}, {0.5f, 0.5f}, 0, ShapeKind::Disc);
    GameObject* light = e.CreateObject("light");
    light->transform().position({1.9f, -0.6f});
    light->transform().rotation(-30);
    Sprite glowSprite;
    glowSprite.shape = ShapeKind::Glow;
    auto* glow = light->AddComponent<SpriteRenderer>(glowSprite, Color{1, 1, 1, 1}, Vector2{1.6f, 6});
    glow->sortingOrder(20);
    // Limits the light to the three masks; otherwise the whole tilted band would show over the
    // card.
    glow->maskInteraction(MaskInteraction::VisibleInsideMask);
    if (animate) light->AddComponent<Sweep>();

    // Labels.
    auto label = [&](Vector3 at, std::string text, float size, bool bold, Color c) {
        GameObject* o = e.CreateObject("label");
        o->transform().position(at);
        o->AddComponent<Label>(std::move(text), size, bold, c);
    };
    label({0, -5.3f}, "Level 12", 0.64f, true, white);
    label({0, -6.1f}, "Drag the middle of a line onto a dot", 0.4f, false, white.WithAlpha(0.6f));
    SpriteRenderer* pill = Shape(e, ShapeKind::Bar, {0, -7.4f}, {4.2f, 1.1f}, white, 0);
    (void)pill;
    // Dark text, because the pill beneath it is white like the other labels.
    label({0, -7.4f}, "Next", 0.52f, true, ink);
    Shape(e, ShapeKind::Coin, {3.6f, -7.4f}, {0.7f, 0.7f}, Color::Hex("#F5B82E"), 0);
    label({3.0f, -7.4f}, "120", 0.44f, true, white);
}
