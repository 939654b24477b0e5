// A segment of the board: a goal segment on the goal card or an editable one on the main card.
// Redrawn every frame while playing: straight, bent at the drag point (with its crossing
// test), or curved while it springs back. Its touch area picks it up (see LineTouch.cpp).
#pragma once

#include <vector>

#include "board/LineType.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "rules/LinePick.h"

class PointCell;
class LineRenderer;
class SpriteRenderer;
class SpriteMask;
class EdgeCollider2D;

class Line : public Component {
public:
    // Seconds a refused or undone segment takes to spring back from the dot to its middle.
    static constexpr float kSpringBackTime = 1.0f;

    PointCell* pc1 = nullptr;
    PointCell* pc2 = nullptr;
    Vector3 point1;
    Vector3 point2;
    Vector3 midPoint;
    LineRenderer* lineRenderer = nullptr;
    LineRenderer* shadowLineRenderer = nullptr;
    int vertextCount = 2;
    bool isBeizer = false;
    bool haveMidPoint = false;
    EdgeCollider2D* col = nullptr;
    float _width = 0;
    SpriteRenderer* lineSprite = nullptr;
    SpriteMask* mask = nullptr;
    bool canChooseThisLine = true;
    bool _haveShadow = true;
    bool _isGoalLine = false;
    LineType _lineType = LineType::goal_line;
    std::vector<Vector3> pointList;
    std::vector<Vector2> pointList2D;
    std::vector<Vector3> shadowPointList;
    bool haveCrossWithOtherLine = false;
    Vector3 crossPoint;

    LineType lineType() const { return _lineType; }
    void lineType(LineType value);
    float width() const { return _width; }
    void width(float value);
    bool isGoalLine() const { return _isGoalLine; }
    void isGoalLine(bool value);

    // Styles the segment by its type. Public because the board restyles the segments it makes.
    void InitLine();

    // A press on the touch area: the board picks the segment it goes to (GameControl::LineAtPress).
    void OnMouseDown() override;
    // The pick-up of this segment.
    void PickUp();
    // The touch area in world units, as the collider holds it.
    LinePick::TouchArea touchArea() const;
    // The same reach around each piece of the segment as it is drawn now (bent, or curved
    // while it springs back).
    std::vector<LinePick::TouchArea> drawnAreas() const;
    // Ends a drag: bends the segment onto the nearest dot when createNewLine holds and the rules
    // refuse nothing there (GameControl::DropRefusal), springs it back otherwise.
    void OnMouseRelease(bool createNewLine);
    // Bends the segment onto pcNew, which the rules accept: records the bend for undo, makes
    // the two legs, shows the dot and tests the win. A drop and a redo both bend through it.
    void BendOnto(PointCell* pcNew);
    // End of the spring-back.
    void OnEndMouseUp();
    // Renews haveCrossWithOtherLine and crossPoint for the legs to midPoint, and places the
    // crossing marker.
    void FindCrossing();

protected:
    void Awake() override;
    void OnEnable() override { InitLine(); }
    void Update() override;

private:
    std::vector<LinePick::TouchArea> AreasAlong(const std::vector<Vector2>& points) const;
    void BuildStraight();
    void BuildCurve();
    void BuildBent();
};
