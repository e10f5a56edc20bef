// The HUD's marker for one rival close behind: stronger the closer it is, and on the side on which it comes.
#pragma once

#include <optional>
#include <span>

#include "engine/scene/GameObject.h"
#include "foundation/tools/ColorTool.h"

namespace vantrel {

class Label;
class Sprite;

class AIBacksidePoint {
public:
    /// Where a rival is, in metres from the camera.
    struct Sighting {
        float distance = 0;       ///< Behind it.
        float rightDistance = 0;  ///< To its right; negative on the left.
    };

    static constexpr float BACKSIDE_CHECK_DISTANCE1 = 30;    ///< Metres within which a rival is marked.
    static constexpr float BACKSIDE_CHECK_DISTANCE2 = 1000;  ///< Metres that the test lines reach.
    static constexpr float BACKSIDE_X_RATIO = 25;            ///< Widget units for each metre to the side.
    static constexpr float BACKSIDE_X_RANGE = 250;           ///< Widget units, to either side.
    static constexpr Color color = ColorTool::IntColor(0, 114, 225);

    /// Measures in the ground plane. Nothing for a rival who is ahead of the camera, or too far from it.
    static std::optional<Sighting> Sight(Vector3 cameraPosition, Vector3 cameraForward, Vector3 rivalPosition);

    /// Draws the nearer markers over the farther ones, and takes the figure off each that is partly covered.
    static void Stack(std::span<AIBacksidePoint> markers);

    /// Copies the template, beside it.
    explicit AIBacksidePoint(const GameObject& marker);

    void setActive(bool active) { gameObject->SetActive(active); }
    void setDistance(float distance);
    void setRightDistance(float rightDistance);

private:
    bool Covers(const AIBacksidePoint& other) const;

    Ref<GameObject> gameObject;
    Ref<Sprite> UI_course;
    Ref<Label> UI_distance;
    float _distance = 0;  ///< Metres.
};

}  // namespace vantrel
