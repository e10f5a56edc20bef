#pragma once

// The track of a race scene: a closed ring of lines laid across the road, each with a point for every lane. It
// tells how far round a motorbike is, and where a lane leads. Line 0 lies on the finish line, and neighbouring
// lines are less than 100 m apart.

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class RoadData : public Component {
public:
    enum class DrivingGuide { Forward, LeftLong, RightLong, LeftShort, RightShrot };

    /// One cross line.
    struct Data {
        /// One lane's point on it.
        struct Driving {
            Vector3 point, forwardDirection, rightDirection;
            float distance = 0;  ///< Metres to the same lane's point on the next line.

            void Describe(Fields& fields);
        };

        Vector3 lineLeft, lineRight;
        Vector3 lineForwardDirection, lineRightDirection;
        std::vector<Driving> drivings{1};
        float drivingGuideAngle = 0;  ///< Degrees of the bend ahead, positive to the right.
        DrivingGuide drivingGuide = DrivingGuide::Forward;

        void Describe(Fields& fields);
    };

    static constexpr float CHECK_LINE_DISTANCE = 100;

    void Describe(Fields& fields) override;
    void DrawGizmos() const {}

    /// Moves `lineIndex` on, or back, to the last line that the position is past.
    void GetData(const Vector3& position, int& lineIndex, Vector3& lineForwardDirection, float& distanceFromLine) const;

    // These three walk `distance` metres along the lane `drivingIndex`.
    Vector3 GetDrivingPoint(float distance, float right, int startLineIndex) const;
    int GetLineIndex(float distance, int startLineIndex) const { return WalkLane(distance, startLineIndex); }
    const Data& GetData(float distance, int startLineIndex) const {
        return datas[GetLineIndex(distance, startLineIndex)];
    }

    int count() const { return static_cast<int>(datas.size()); }
    int lastIndex() const { return count() - 1; }

    std::vector<Data> datas;  ///< In driving order.
    float width = 0, halfWidth = 0;
    int drivingIndex = 0;  ///< Shared: each caller sets its own lane just before it asks.
    int drivingsLength = 1;

private:
    int Next(int index) const { return index == lastIndex() ? 0 : index + 1; }
    int Previous(int index) const { return index == 0 ? lastIndex() : index - 1; }
    bool IsPast(const Vector3& position, int index) const;
    int FindLine(const Vector3& position, int startIndex) const;
    /// Leaves in `distance` what remains beyond the line that it returns.
    int WalkLane(float& distance, int index) const;
};

}  // namespace vantrel
