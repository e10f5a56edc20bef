/*
 * Binds the road's data to asset fields and answers where a position lies along the road. The road
 * is a ring of cross lines; FindLine walks it from a known index, and GetData adds the distance
 * from the line found. GetDrivingPoint goes the other way, from a distance along the driving lane
 * to a point, with WalkLane finding the stretch.
 */
#include "race/road/RoadData.h"

#include "engine/assets/Fields.h"
#include "foundation/tools/Vector3Tool.h"
#include "race/RaceMath.h"

namespace vantrel {

void RoadData::Data::Driving::Describe(Fields& fields) {
    fields.Add("point", point);
    fields.Add("forwardDirection", forwardDirection);
    fields.Add("rightDirection", rightDirection);
    fields.Add("distance", distance);
}

void RoadData::Data::Describe(Fields& fields) {
    fields.Add("lineLeft", lineLeft);
    fields.Add("lineRight", lineRight);
    fields.Add("lineForwardDirection", lineForwardDirection);
    fields.Add("lineRightDirection", lineRightDirection);
    fields.Add("drivings", drivings);
    fields.Add("drivingGuideAngle", drivingGuideAngle);
    fields.Add("drivingGuide", drivingGuide);
}

void RoadData::Describe(Fields& fields) {
    fields.Add("datas", datas);
    fields.Add("width", width);
    fields.Add("halfWidth", halfWidth);
    fields.Add("drivingIndex", drivingIndex);
    fields.Add("drivingsLength", drivingsLength);
}

bool RoadData::IsPast(const Vector3& position, int index) const {
    return Vector3Tool::IsLeftZ(position, datas[index].lineLeft, datas[index].lineRight);
}

// Finds the last line passed. From 5, with 6 and 7 passed but not 8, it gives 7; with 5 and 4 not
// passed but 3 passed, it gives 3. Meeting startIndex again ends either walk.
int RoadData::FindLine(const Vector3& position, int startIndex) const {
    int index = startIndex;
    if (IsPast(position, index)) {
        while (Next(index) != startIndex && IsPast(position, Next(index))) index = Next(index);
    } else {
        do {
            index = Previous(index);
        } while (index != startIndex && !IsPast(position, index));
    }
    return index;
}

void RoadData::GetData(const Vector3& position, int& lineIndex, Vector3& lineForwardDirection,
                       float& distanceFromLine) const {
    // The caller's index is both the start of the search and its result, so it must be a valid
    // one.
    lineIndex = FindLine(position, lineIndex);
    const Data& line = datas[lineIndex];
    lineForwardDirection = line.lineForwardDirection;

    // Lengthens the line at both ends, so that a position beside the road can still be measured.
    const Vector3 extension = line.lineRightDirection * CHECK_LINE_DISTANCE;
    const Vector3 behind = position - line.lineForwardDirection * CHECK_LINE_DISTANCE;
    Vector3 crossing = position;
    Vector3Tool::IntersectionZ(line.lineLeft - extension, line.lineRight + extension, behind, position, crossing);
    distanceFromLine = glm::distance(crossing, position);
}

int RoadData::WalkLane(float& distance, int index) const {
    while (true) {
        const float length = datas[index].drivings[drivingIndex].distance;
        // With stretches of 10, a distance of 25 moves on two lines and leaves 5. A stretch
        // without length stops the walk, which might otherwise never end.
        if (!(distance > length) || length <= 0) return index;
        distance -= length;
        index = Next(index);
    }
}

Vector3 RoadData::GetDrivingPoint(float distance, float right, int startLineIndex) const {
    // Also cuts distance down to the rest within the stretch, which the ratio below relies on: 5
    // left of 10 gives the middle.
    const int index = WalkLane(distance, startLineIndex);
    const Data::Driving& from = datas[index].drivings[drivingIndex];
    const Data::Driving& to = datas[Next(index)].drivings[drivingIndex];
    return Vector3Tool::Lerp(from.point, to.point, RatioOf(distance, from.distance)) + to.rightDirection * right;
}

}  // namespace vantrel
