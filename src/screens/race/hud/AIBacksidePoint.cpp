/*
 * Turns the positions of the camera and a rival into a marker on the HUD. Sight does the geometry,
 * and the setters turn its two distances into opacity, figure and place. Stack compares the active
 * markers with one another, so it has to run after all of them have been set.
 */
#include "screens/race/hud/AIBacksidePoint.h"

#include <algorithm>
#include <vector>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/tools/TransformTool.h"

namespace vantrel {

std::optional<AIBacksidePoint::Sighting> AIBacksidePoint::Sight(Vector3 cameraPosition, Vector3 cameraForward,
                                                                Vector3 rivalPosition) {
    using namespace Vector3Tool;
    // Heights are dropped first, so that a slope or a raised camera changes neither the distances
    // nor the side.
    cameraPosition.y = cameraForward.y = rivalPosition.y = 0;
    const Vector3 ahead = normalize(cameraForward) * BACKSIDE_CHECK_DISTANCE2;
    const Vector3 leftEnd = cameraPosition - forward_to_right(ahead);
    const Vector3 rightEnd = cameraPosition + forward_to_right(ahead);

    Vector3 abreast{0};
    if (IsLeftZ(rivalPosition, cameraPosition, rightEnd)) return std::nullopt;
    if (Distance(cameraPosition, rivalPosition) > BACKSIDE_CHECK_DISTANCE1) return std::nullopt;
    // The rival's line along the view meets the camera's line across it at the point abreast. A
    // rival 4 m back and 3 m to the right is 5 m away, within the limit, and yields 4 and 3.
    if (!IntersectionZ(leftEnd, rightEnd, rivalPosition, rivalPosition + ahead, abreast)) return std::nullopt;

    const float side = IsLeftZ(rivalPosition, cameraPosition, cameraPosition + ahead) ? -1 : 1;
    return Sighting{Distance(rivalPosition, abreast), side * Distance(cameraPosition, abreast)};
}

void AIBacksidePoint::Stack(std::span<AIBacksidePoint> markers) {
    std::vector<const AIBacksidePoint*> shown;
    for (const AIBacksidePoint& marker : markers) {
        if (marker.gameObject->activeSelf()) shown.push_back(&marker);
    }
    // Farthest first, so a marker's index can serve as its depth: distances 20, 12 and 5 get
    // depths 0, 1 and 2. The markers after one in the list are thus the ones drawn over it, and
    // the last keeps its figure.
    std::ranges::stable_sort(shown, std::greater(), &AIBacksidePoint::_distance);

    for (auto marker = shown.begin(); marker != shown.end(); ++marker) {
        const auto covers = [marker](const AIBacksidePoint* nearer) { return nearer->Covers(**marker); };
        (*marker)->UI_course->depth = static_cast<int>(marker - shown.begin());
        (*marker)->UI_distance->gameObject().SetActive(std::none_of(marker + 1, shown.end(), covers));
    }
}

// Sets this marker's picture against the other's figure: widths of 40 and 20 overlap when the
// centres are less than 30 apart.
bool AIBacksidePoint::Covers(const AIBacksidePoint& other) const {
    const float gap = gameObject->transform().localPosition().x - other.gameObject->transform().localPosition().x;
    return std::abs(gap) < (UI_course->size().x + other.UI_distance->size().x) / 2;
}

AIBacksidePoint::AIBacksidePoint(const GameObject& marker)
    : gameObject(Instantiate(marker, marker.transform().parent())),
      UI_course(gameObject->GetComponent<Sprite>()),
      UI_distance(TransformTool::FindChild<Label>(gameObject->transform(), "Distance")) {}

void AIBacksidePoint::setDistance(float distance) {
    _distance = distance;
    // Opacity falls evenly with distance: 0.5 at 15 m, 0 at 30 m.
    UI_course->setColor({Vector3(color), Clamp01(1 - distance / BACKSIDE_CHECK_DISTANCE1)});
    UI_distance->setText(Int32Tool::ToStringN0(std::lround(distance)) + "m");
}

// 4 m to the right gives 100 units; from 10 m on, the marker stays at the edge.
void AIBacksidePoint::setRightDistance(float rightDistance) {
    TransformTool::LocalPositionX(gameObject->transform(),
                                  std::clamp(BACKSIDE_X_RATIO * rightDistance, -BACKSIDE_X_RANGE, BACKSIDE_X_RANGE));
}

}  // namespace vantrel
