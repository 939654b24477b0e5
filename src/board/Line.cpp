// The segment's styling by type and its drawing, renewed every frame while playing.
#include "board/Line.h"

#include <cmath>
#include <optional>

#include "board/GameControl.h"
#include "board/PointCell.h"
#include "data/GameFlow.h"
#include "looks/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "rules/Geometry.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kInactiveWidthScale = 0.55f;  // Double mode's other set, beside its colour
const Vector3 kShadowOffset{0, -0.1f, 0};
const Vector3 kCrossParked{BoardGeometry::kNoCross, 0, 0};
}  // namespace

// Fetches the renderer and collider that width, InitLine and Update use, so those must not run
// before it.
void Line::Awake() {
    mask->enabled(false);
    lineRenderer = gameObject()->GetComponent<LineRenderer>();
    lineRenderer->startColor(GameConfig::mainColor);
    lineRenderer->endColor(GameConfig::mainColor);
    pointList.clear();
    pointList2D.clear();
    shadowPointList.clear();
    col = gameObject()->GetComponent<EdgeCollider2D>();
}

void Line::lineType(LineType value) {
    _lineType = value;
    InitLine();
}

void Line::width(float value) {
    _width = value;
    // The touch area reaches farther than the line is wide, so that a thin segment can be hit: a
    // width of 0.2 gives a radius of 0.5.
    col->edgeRadius = value + 0.3f;
    lineRenderer->startWidth(value);
    lineRenderer->endWidth(value);
}

void Line::isGoalLine(bool value) {
    _isGoalLine = value;
    if (value) {
        mask->enabled(false);
        lineSprite->enabled(false);
        shadowLineRenderer->enabled(false);
    } else {
        shadowLineRenderer->enabled(true);
    }
}

// Every type but goal_line colours its two dots, so pc1 and pc2 must be set before such a type is
// styled. OnEnable also comes here; a new segment still has the default goal_line then, which
// leaves the dots alone.
void Line::InitLine() {
    auto style = [this](bool shadow, Color c, bool colourDots) {
        shadowLineRenderer->enabled(shadow);
        lineSprite->color(c);
        lineRenderer->startColor(c);
        lineRenderer->endColor(c);
        if (colourDots) {
            pc1->SetColor(c);
            pc2->SetColor(c);
        }
    };
    switch (_lineType) {
        case LineType::goal_line:
            isGoalLine(true);
            lineSprite->color(GameConfig::mainColor);
            lineRenderer->startColor(GameConfig::mainColor);
            lineRenderer->endColor(GameConfig::mainColor);
            break;
        case LineType::init_line_1: style(true, GameConfig::mainColor, true); break;
        case LineType::init_line_2: style(true, GameConfig::mainColor2, true); break;
        case LineType::mirror_line: style(false, GameConfig::mainColor2, true); break;
    }
}

// Rebuilds the points from point1, point2 and midPoint each frame. PickUp sets haveMidPoint for
// the bent shape, OnMouseRelease adds isBeizer for the spring back, and OnEndMouseUp clears both
// to make it straight again. Outside Playing it returns before clearing the lists, so the last
// shape stays.
void Line::Update() {
    if (GameFlow::State() != GameState::Playing) return;
    pointList.clear();
    pointList2D.clear();
    shadowPointList.clear();
    if (!haveMidPoint)
        BuildStraight();
    else if (isBeizer)
        BuildCurve();
    else
        BuildBent();

    for (const Vector3& p : pointList) shadowPointList.push_back(p + kShadowOffset);
    // The count follows the shape: two points when straight, three when bent, and as many as the
    // steps give when curved.
    lineRenderer->positionCount(static_cast<int>(pointList.size()));
    shadowLineRenderer->positionCount(static_cast<int>(pointList.size()));
    shadowLineRenderer->SetPositions(shadowPointList);

    GameControl* board = GameControl::instance;
    // Goal segments are left out of the test, so they keep their full width whichever set is
    // active.
    if (_lineType != LineType::goal_line && _lineType != board->mainLineType()) {
        // The inactive set lies flat on its shadow, thinner, so that it reads as set aside
        // without its colour; it cannot be touched.
        col->enabled(false);
        lineRenderer->SetPositions(shadowPointList);
        lineRenderer->widthMultiplier(_width * kInactiveWidthScale);
    } else {
        lineRenderer->SetPositions(pointList);
        lineRenderer->widthMultiplier(_width);
        col->enabled(true);
    }
}

void Line::BuildStraight() {
    pointList.push_back(point1);
    pointList.push_back(point2);
    pointList2D.push_back({point1.x, point1.y});
    pointList2D.push_back({point2.x, point2.y});
    // Only the straight shape is given to the collider. While the segment is bent or curved, the
    // touch area keeps the last straight position.
    col->points = pointList2D;
    Transform& bar = lineSprite->transform();
    // The bar covers the same stretch as the line, for the win sequence to show in its place. From
    // (0, 0) to (0, 2) it sits at (0, 1), with scale 2 and rotation 90.
    bar.position({(point1.x + point2.x) / 2, (point1.y + point2.y) / 2, 0});
    bar.localScale({Vector3::Distance(point1, point2), 1, 1});
    bar.rotation(std::atan2(point2.y - point1.y, point2.x - point1.x) * kRadToDeg);
}

void Line::BuildCurve() {
    // t is built up by repeated single-precision addition, as the curve's steps are counted.
    for (float t = 0; t <= 1; t += 1.0f / static_cast<float>(vertextCount)) {
        // A quadratic Bezier curve by nested Lerp: it starts and ends on the dots and is only
        // pulled towards midPoint. With ends (0, 0) and (4, 0) and midPoint (2, 2), u = 0.5 gives
        // (1, 1) and (3, 1), then (2, 1).
        const float u = Mathf::Clamp01(t);
        pointList.push_back(Vector3::Lerp(Vector3::Lerp(point1, midPoint, u), Vector3::Lerp(midPoint, point2, u), u));
    }
}

void Line::BuildBent() {
    pointList.push_back(point1);
    pointList.push_back(midPoint);
    pointList.push_back(point2);
    FindCrossing();
}

// Runs each frame that the segment is drawn bent. The result is cleared first, so a crossing from
// an earlier drag position does not linger.
void Line::FindCrossing() {
    GameControl* board = GameControl::instance;
    haveCrossWithOtherLine = false;
    if (const PointCell* bendDot = board->DotAt(midPoint)) {
        // Snapped onto a dot: what a drop there would meet, as the rules answer it.
        if (const std::optional<rules::Blocker> blocker = board->BendBlocker(*this, bendDot->id)) {
            // The blocker's point is in the card's own space, while the marker is placed in world
            // space.
            crossPoint = board->card->TransformPoint(blocker->at);
            haveCrossWithOtherLine = true;
        }
    } else {
        // Between dots no drop is possible; the legs are tested on the world positions, for the marker.
        for (const Line* other : board->listLine) {
            // Only segments of the same set block each other; the other set may be crossed freely.
            if (other == this || other->lineType() != _lineType) continue;
            const Vector3 a = other->pc1->transform().position();
            const Vector3 b = other->pc2->transform().position();
            // Both legs meet at midPoint, so each is tested from its own end. The first crossing
            // found is kept, as there is one marker to place.
            for (const Vector3 end : {point1, point2}) {
                const Vector3 c = board->CrossPoint(end, midPoint, a, b);
                if (c.x == BoardGeometry::kNoCross) continue;
                crossPoint = c;
                haveCrossWithOtherLine = true;
                break;
            }
            if (haveCrossWithOtherLine) break;
        }
    }
    // The marker belongs to the board and is shared by its segments; it is shown only while one is
    // held, and otherwise parked far off to the side.
    if (haveCrossWithOtherLine && board->selectedLine)
        board->crossSprite->transform().position(crossPoint);
    else
        board->crossSprite->transform().position(kCrossParked);
}
