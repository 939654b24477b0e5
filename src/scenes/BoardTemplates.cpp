// The dot: a disc (shown, in a faint ink, as the goal card's dots keep it), a ring for the pick
// and drop feedback and a mask for the win light (both off). The segment: its line with a
// soft shadow below, a touch area, and a bar and mask that the win effect shows.
#include "scenes/BoardTemplates.h"

#include "board/Line.h"
#include "board/PointCell.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/SceneKit.h"

namespace {
constexpr float kDotSize = 0.5f;
constexpr float kRingSize = 0.95f;
constexpr int kGoalDotOrder = 1;  // under the goal lines (2); main dots get their own orders
constexpr int kRingOrder = 12;
constexpr int kShadowOrder = 1;
constexpr int kBarOrder = 13;  // the win's figure lies above the dark overlay (12)
// A power of two, so the spring-back curve's repeated steps land exactly on its end.
constexpr int kCurveSteps = 16;
const Color kGoalDotInk{0.12f, 0.12f, 0.2f, 0.2f};
const Color kShadow{0.1f, 0.05f, 0.3f, 0.22f};

GameObject* MakePointCell(Engine& engine) {
    GameObject* root = engine.CreateObject("PointCell");
    auto* cell = root->AddComponent<PointCell>();

    GameObject* point = engine.CreateObject("point", &root->transform());
    cell->point = point->AddComponent<SpriteRenderer>(SceneKit::Shape(ShapeKind::Disc), kGoalDotInk,
                                                      Vector2{kDotSize, kDotSize});
    cell->point->sortingOrder(kGoalDotOrder);

    GameObject* ring = engine.CreateObject("ring", &root->transform());
    Sprite ringShape = SceneKit::Shape(ShapeKind::Ring);
    ringShape.thickness = 0.16f;
    cell->ring = ring->AddComponent<SpriteRenderer>(ringShape, kGoalDotInk, Vector2{kRingSize, kRingSize});
    cell->ring->sortingOrder(kRingOrder);
    cell->ring->enabled(false);

    GameObject* mask = engine.CreateObject("mask", &root->transform());
    cell->mask = mask->AddComponent<SpriteMask>(SceneKit::Shape(ShapeKind::Disc), Vector2{kDotSize, kDotSize});
    cell->mask->enabled(false);
    return root;
}

GameObject* MakeLine(Engine& engine) {
    GameObject* root = engine.CreateObject("Line");
    auto* renderer = root->AddComponent<LineRenderer>();
    renderer->sortingOrder(10);
    root->AddComponent<EdgeCollider2D>();
    auto* line = root->AddComponent<Line>();
    line->vertextCount = kCurveSteps;

    GameObject* shadow = engine.CreateObject("shadow", &root->transform());
    line->shadowLineRenderer = shadow->AddComponent<LineRenderer>();
    line->shadowLineRenderer->widthMultiplier(0.22f);
    line->shadowLineRenderer->startColor(kShadow);
    line->shadowLineRenderer->endColor(kShadow);
    line->shadowLineRenderer->sortingOrder(kShadowOrder);

    // A unit-long bar, stretched along the segment by its scale.
    GameObject* bar = engine.CreateObject("sprite", &root->transform());
    line->lineSprite = bar->AddComponent<SpriteRenderer>(SceneKit::Shape(ShapeKind::Rect), Color{}, Vector2{1, 0.2f});
    line->lineSprite->sortingOrder(kBarOrder);
    line->lineSprite->enabled(false);
    GameObject* mask = engine.CreateObject("mask", &bar->transform());
    line->mask = mask->AddComponent<SpriteMask>(SceneKit::Shape(ShapeKind::Rect), Vector2{1, 0.2f});
    return root;
}
}  // namespace

void RegisterBoardTemplates(Engine& engine) {
    engine.RegisterTemplate(kPointCellTemplate, MakePointCell);
    engine.RegisterTemplate(kLineTemplate, MakeLine);
}
