// The rows of the race selection's lists.
#pragma once

#include <array>
#include <vector>

#include "foundation/ui/UIScrollViewHelper.h"

namespace vantrel {

class Button;
class Label;
class Slider;
class Sprite;
class UI_Race_WorldRecordRecordUILinker;
struct CampaignGroupData;
struct RaceData;

/// A row of two races, or the cell of one, whose `itemIndex` is then the race's. Each tab uses the widgets it needs.
class UI_Race_UILinker final : public UIScrollViewHelperUILinker {
public:
    /// The cell in which an object lies.
    static UI_Race_UILinker& Of(const GameObject& part) { return *part.GetComponentInParent<UI_Race_UILinker>(); }

    void Describe(Fields& fields) override;

    /// Shows the circuit's picture and the level that the race needs.
    void SetRace(RaceData& race, bool newProduct);
    /// Dims and locks the cell while the player is below that level.
    void ShowWhetherReached() const;

    RaceData* data = nullptr;
    Ref<UI_Race_UILinker> _1, _2;

    Ref<Button> frameButton;
    Ref<Sprite> frameImage, mapTitleImage, classGuide;
    Ref<Label> class_, title, level, contents, highlightContents;
    std::vector<Ref<GameObject>> stars;
    Ref<GameObject> lock, newBadge, updateButton, progressBar;
    Ref<GameObject> worldRecordRecords;
    std::vector<Ref<UI_Race_WorldRecordRecordUILinker>> worldRecordRecordUILinkers;
    Ref<Transform> selectUser;
    Ref<Label> totalLapTime, bestLapTime;
};

/// The card of one class's campaign.
class UI_Race_CampaignGroupUILinker final : public UIScrollViewHelperUILinker {
public:
    /// The stars won and the races completed, of the group or of one tier.
    struct Progress {
        void Describe(Fields& fields);
        void Set(int starCount, int completeCount, int raceCount) const;

        Ref<Slider> starSlider, completeSlider;
        Ref<Label> starValue, completeValue;
    };

    struct Tier : Progress {
        void Describe(Fields& fields);

        Ref<Sprite> root;
        Ref<Button> button;
    };

    void Describe(Fields& fields) override;
    void Set(CampaignGroupData& group);

    CampaignGroupData* groupData = nullptr;
    Ref<Sprite> root;
    Ref<Sprite> motorbike;  ///< One of the class; a silhouette while the group is locked.
    Ref<Label> title;
    Progress total;
    Tier amateur, pro, championship;
};

}  // namespace vantrel
