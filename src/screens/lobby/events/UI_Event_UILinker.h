// One row of the events screen.
#pragma once

#include "foundation/ui/UIScrollViewHelper.h"

namespace vantrel {

class Label;
class Slider;
class Sprite;
class UITweenColor;
struct EventData;

class UI_Event_UILinker final : public UIScrollViewHelperUILinker {
public:
    void Describe(Fields& fields) override;
    /// Shows the event's title, reward and state, under the row's number.
    void Show(EventData& event);

    EventData* data = nullptr;
    Ref<Sprite> frame;
    Ref<GameObject> rewardFrame;  ///< Glows while the reward waits.
    Ref<Sprite> rewardFrameSprite;
    Ref<UITweenColor> rewardFrameTweenColor;
    Ref<Label> number, title, value;
    Ref<GameObject> coinIcon, oilIcon;
    Ref<Slider> completeSlider;
    Ref<Label> completeValue;
    Ref<GameObject> getRewardButton;
    Ref<GameObject> achieve;
    Ref<Label> experience;  ///< No event pays any; it may be null.

private:
    void EveryFrame() override;
};

}  // namespace vantrel
