/*
 * Paints a circuit's markings as thin coloured quads laid just above the road. Each painter method
 * works out places as an offset from the centre and a distance along the lap, and `Stroke` turns a
 * pair of them into one face that follows the layout. The faces gather in a single shape that
 * belongs to the scenery meshes. Edges follow the stations of the roadway, while the other
 * markings ask the layout directly.
 */
#include "content/scenery/RoadPaint.h"

#include "content/scenery/Faces.h"
#include "content/scenery/Roadway.h"
#include "content/scenery/SceneryMeshes.h"
#include "engine/math/Random.h"

namespace vantrel {
namespace {

// Keeps the paint from lying in the same plane as the road, where the two would flicker through
// each other.
constexpr Vector3 LIFT{0, 0.012f, 0};
constexpr float REACH = 200;
constexpr Color WHITE{0.92f, 0.92f, 0.9f, 0.85f};
constexpr Color BLACK{0.07f, 0.07f, 0.08f, 0.92f};
constexpr float LINE_WIDTH = 0.2f;
// The slots and two spaces more, which the lane dashes leave clear at the end of the lap.
constexpr float GRID_LENGTH = CircuitLayout::GRID_SPACE.y * (CircuitLayout::GRID_SLOTS + 2);

class RoadPainter {
public:
    RoadPainter(Shape& paint, const CircuitLayout& layout) : _paint(paint), _layout(layout) {}

    // Strokes run from each station to the next, 0.3 inside the road's edge: a half width of 6
    // puts them at 5.7 on either side. Fewer than two stations paint nothing.
    void PaintEdges(const Roadway& roadway) {
        constexpr float INSET = 0.3f;
        const std::vector<int>& stations = roadway.stations();
        for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
            for (const float side : {-1, 1}) {
                const auto place = [&](int section) {
                    return Vector2(side * (_layout.section(section).halfWidth - INSET), roadway.DistanceOf(section));
                };
                Stroke(place(stations[i]), place(stations[i + 1]), LINE_WIDTH, WHITE, WHITE);
            }
        }
    }

    void PaintLanes(int lanes, const Color& centreLine) {
        constexpr float DASH = 4, PERIOD = 12;
        for (float distance = PERIOD; distance < _layout.length() - GRID_LENGTH; distance += PERIOD) {
            const float halfWidth = _layout.section(_layout.IndexAt(distance)).halfWidth;
            for (int lane = 1; lane < lanes; ++lane) {
                // A half width of 6 and three lanes give stripes at -2 and 2; a single lane gives
                // none.
                const float offset = halfWidth * (2.0f * lane / lanes - 1);
                // A stripe falls on the middle just when the number of lanes is even, and that one
                // is tinted.
                const Color color = 2 * lane == lanes ? WHITE * centreLine : WHITE;
                Stroke({offset, distance}, {offset, distance + DASH}, LINE_WIDTH, color, color);
            }
        }
    }

    void PaintFinishLine() {
        constexpr int ROWS = 4;
        const float halfWidth = _layout.section(0).halfWidth - 0.4f;
        // Cutting down to whole columns makes the squares 0.8 wide or a little more: a trimmed
        // half width of 5 gives 12 columns of 0.83.
        const int columns = static_cast<int>(halfWidth * 2.5f);
        const float square = 2 * halfWidth / columns;
        for (int row = 0; row < ROWS; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Vector2 from(square * (column + 0.5f) - halfWidth, square * row);
                const Color& color = (row + column) % 2 == 0 ? WHITE : BLACK;
                Stroke(from, from + Vector2(0, square), square, color, color);
            }
        }
    }

    /// A bracket before each motorbike's front wheel.
    void PaintGrid() {
        constexpr float AHEAD = 2.1f, HALF_WIDTH = 0.9f, ARM = 1.3f, THICKNESS = 0.16f;
        for (int slot = 1; slot <= CircuitLayout::GRID_SLOTS; ++slot) {
            // Odd slots take the positive offset and even ones the negative. Distances count back
            // from the finish line, so `PointAt` has to accept values below zero.
            const Vector2 front =
                CircuitLayout::GRID_SPACE * Vector2(slot % 2 == 1 ? 1 : -1, -slot) + Vector2(0, AHEAD);
            // The bar reaches 0.98 to either side, which is where the outer edges of the arms lie:
            // 0.9 plus half their thickness.
            Stroke(front, front + Vector2(0, 2 * THICKNESS), 2 * HALF_WIDTH + THICKNESS, WHITE, WHITE);
            for (const float side : {-HALF_WIDTH, HALF_WIDTH}) {
                Stroke(front + Vector2(side, -ARM), front + Vector2(side, 0), THICKNESS, WHITE, WHITE);
            }
        }
    }

    /// Streaks that swell and fade along the racing line, into a bend.
    void PaintBraking(const CircuitLayout::Bend& bend, RandomGenerator& random) {
        constexpr int STREAKS = 9, STEPS = 7;
        constexpr float STEP = 4, WIDTH = 0.15f;
        for (int streak = 0; streak < STREAKS; ++streak) {
            // A streak starts between 70 before the bend and its middle, and runs on for 28.
            const float start = random.Range(bend.begin - 70, bend.middle());
            const float aside = random.Range(-1.3f, 1.3f);
            const float depth = random.Range(0.15f, 0.4f);
            const auto place = [&](int step) {
                const float distance = start + STEP * step;
                return Vector2(_layout.section(_layout.IndexAt(distance)).racingLine * 0.7f + aside, distance);
            };
            // The sine is 0 at steps 0 and 7 and highest halfway, so a streak fades out at both
            // ends through its alpha.
            const auto color = [&](int step) { return Color(Vector3(BLACK), depth * std::sin(PI * step / STEPS)); };
            for (int step = 0; step < STEPS; ++step) {
                // Neighbouring strokes share place and colour where they join, so the streak looks
                // unbroken.
                Stroke(place(step), place(step + 1), WIDTH, color(step), color(step + 1));
            }
        }
    }

private:
    /// Places are an offset from the centre and a distance from the finish line.
    void Stroke(const Vector2& from, const Vector2& to, float width, const Color& fromColor, const Color& toColor) {
        // Width is laid across the road, not across the stroke. Each corner is looked up by
        // itself, so wide strokes follow the road too.
        const auto corner = [&](const Vector2& at, float side) {
            return _layout.PointAt(at.y, at.x + side * width / 2) + LIFT;
        };
        Faces::Add(_paint, {corner(from, -1), corner(to, -1), corner(to, 1), corner(from, 1)}, {},
                   Faces::Colors{fromColor, toColor, toColor, fromColor});
    }

    Shape& _paint;
    const CircuitLayout& _layout;
};

}  // namespace

void AddRoadPaint(SceneryMeshes& meshes, const Roadway& roadway, const CircuitLook& look) {
    constexpr float BRAKING_RADIUS = 90;
    const CircuitLayout& layout = roadway.layout();
    // The painter keeps a reference to this shape and adds to it with every stroke.
    RoadPainter painter(meshes.ShapeOf(*Catalogued<Surface>("Road Paint"), SceneryMeshes::Kind::Paint, REACH), layout);
    painter.PaintEdges(roadway);
    painter.PaintLanes(look.lanes, look.centreLine);
    painter.PaintFinishLine();
    painter.PaintGrid();
    // One generator serves all the bends, so that they do not repeat the same streaks.
    RandomGenerator random;
    for (const CircuitLayout::Bend& bend : layout.bends()) {
        if (bend.angle != 0 && bend.radius < BRAKING_RADIUS) painter.PaintBraking(bend, random);
    }
}

}  // namespace vantrel
