/*
 * Fills a RoadData from the ring of sections. Every second section becomes a cross line with the
 * road's edges, three lane points and, near a bend, a driving guide. LaneSpreads runs first,
 * because smoothing needs the whole ring, and JoinLanes runs last, because each lane point needs
 * the next line's point to get its direction and distance.
 */
#include "content/circuit/CircuitTrack.h"

#include "content/circuit/CircuitLayout.h"
#include "race/road/RoadData.h"

namespace vantrel {
namespace {

using Guide = RoadData::DrivingGuide;

constexpr int SECTIONS_PER_LINE = 2;
constexpr int LANE_COUNT = 3;
constexpr float LANE_SPREAD = 0.38f;       // Of the half width, on a straight.
constexpr float LANE_PINCH_RADIUS = 22;    // A bend this tight would squeeze the lanes into one.
constexpr float RACING_LINE_SHARE = 0.3f;  // How far the lanes sway with the racing line.
constexpr int LANE_SMOOTHING = 80;

constexpr float GUIDE_LEAD = 90;  // Metres before a bend.
constexpr float GUIDE_MIN_ANGLE = 25;
constexpr float GUIDE_SHORT_RADIUS = 60;

/// Riders stray from their lanes in tight bends, so the outer lanes close in there.
std::vector<float> LaneSpreads(const CircuitLayout& layout) {
    std::vector<float> spreads;
    for (const CircuitLayout::Section& section : layout.sections()) {
        // With a half width of 7 m, the outer lanes lie 2.66 m from the middle one on a straight,
        // 1.33 m at a radius of 44 m and 0 at 22 m or less.
        spreads.push_back(section.halfWidth * LANE_SPREAD *
                          Clamp01(1 - std::abs(section.curvature) * LANE_PINCH_RADIUS));
    }
    // Smoothing starts the squeeze before the bend and keeps a short bend from reaching its full
    // effect.
    SmoothRing(spreads, LANE_SMOOTHING);
    return spreads;
}

/// A bend is announced until its middle, and the nearest one comes first.
void SetGuide(RoadData::Data& line, const CircuitLayout& layout, float distance) {
    for (const CircuitLayout::Bend& bend : layout.bends()) {
        // A bend from 300 to 380 m is announced from 210 to 340 m. Distances need no wrapping:
        // CheckShape keeps the first bend at least 100 m from the line, more than the lead.
        if (std::abs(bend.angle) < GUIDE_MIN_ANGLE || distance < bend.begin - GUIDE_LEAD || distance > bend.middle())
            continue;
        const bool tight = bend.radius <= GUIDE_SHORT_RADIUS;
        line.drivingGuideAngle = bend.angle;
        if (bend.angle < 0) {
            line.drivingGuide = tight ? Guide::LeftShort : Guide::LeftLong;
        } else {
            line.drivingGuide = tight ? Guide::RightShrot : Guide::RightLong;
        }
        return;
    }
}

void JoinLanes(RoadData& road) {
    for (int i = 0; i < road.count(); ++i) {
        for (int lane = 0; lane < LANE_COUNT; ++lane) {
            RoadData::Data::Driving& driving = road.datas[i].drivings[lane];
            const Vector3 step = road.datas[(i + 1) % road.count()].drivings[lane].point - driving.point;
            driving.distance = glm::length(step);
            // Keeps the slope, while the right direction below is level. Dividing needs successive
            // points of a lane to differ.
            driving.forwardDirection = step / driving.distance;
            driving.rightDirection = glm::normalize(Vector3(step.z, 0, -step.x));
        }
    }
}

}  // namespace

void FillRoadData(RoadData& road, const CircuitLayout& layout) {
    // This is the plan's usual width; the edge points of each line follow the section's own.
    road.width = layout.plan().width;
    road.halfWidth = road.width / 2;
    road.drivingsLength = LANE_COUNT;
    road.datas.clear();

    const std::vector<float> spreads = LaneSpreads(layout);
    for (int i = 0; i < layout.count(); i += SECTIONS_PER_LINE) {
        const CircuitLayout::Section& section = layout.section(i);
        RoadData::Data& line = road.datas.emplace_back();
        line.lineLeft = section.At(-section.halfWidth);
        line.lineRight = section.At(section.halfWidth);
        line.lineForwardDirection = section.forward;
        line.lineRightDirection = section.right;
        line.drivings.resize(LANE_COUNT);
        for (int lane = 0; lane < LANE_COUNT; ++lane) {
            constexpr int MIDDLE_LANE = LANE_COUNT / 2;
            const float side = static_cast<float>(lane - MIDDLE_LANE);
            // The spreads are indexed by section, not by line. A racing line at 3 m and a spread
            // of 2.66 m put the lanes at -1.76, 0.9 and 3.56 m.
            line.drivings[lane].point = section.At(section.racingLine * RACING_LINE_SHARE + side * spreads[i]);
        }
        SetGuide(line, layout, section.distance);
    }
    JoinLanes(road);
}

}  // namespace vantrel
