/*
 * Shows one event in a row of the scroll list and keeps a pointer to it, from which UI_Event's
 * click handler finds the event to pay. Show sets texts, icons and visibility afresh, so a row can
 * be given another event.
 */
#include "screens/lobby/events/UI_Event_UILinker.h"

#include "data/tables/EventData.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/ui/UITweenColor.h"
#include "screens/lobby/events/UI_Event.h"

namespace vantrel {

void UI_Event_UILinker::Describe(Fields& fields) {
    fields.Add("frame", frame);
    fields.Add("rewardFrame", rewardFrame);
    fields.Add("rewardFrameSprite", rewardFrameSprite);
    fields.Add("rewardFrameTweenColor", rewardFrameTweenColor);
    fields.Add("number", number);
    fields.Add("title", title);
    fields.Add("value", value);
    fields.Add("coinIcon", coinIcon);
    fields.Add("oilIcon", oilIcon);
    fields.Add("completeSlider", completeSlider);
    fields.Add("completeValue", completeValue);
    fields.Add("getRewardButton", getRewardButton);
    fields.Add("achieve", achieve);
    fields.Optional("experience", experience);
}

void UI_Event_UILinker::Show(EventData& event) {
    data = &event;
    number->setText(std::to_string(itemIndex + 1) + ".");
    title->setText(event.localizeTitle());

    const bool paysCoins = event.rewardCoin != 0;
    // Coins come before oil, as in PayReward, so the row shows the amount that will be paid. With
    // neither, both icons are hidden and the text is empty.
    const int reward = paysCoins ? event.rewardCoin : event.rewardOil;
    coinIcon->SetActive(paysCoins);
    oilIcon->SetActive(!paysCoins && reward != 0);
    value->setText(reward != 0 ? Int32Tool::ToStringN0(reward) : "");

    // The state picks one of three: the progress slider, the reward button with its frame, or the
    // achieved mark.
    completeSlider->gameObject().SetActive(event.state == EventState::None);
    completeSlider->setValue(event.complete);
    // The progress is a fraction: 0.25 shows as 25%.
    completeValue->setText(SingleTool::ToStringN_(event.complete * 100) + "%");
    rewardFrame->SetActive(event.state == EventState::Reward);
    getRewardButton->SetActive(event.state == EventState::Reward);
    achieve->SetActive(event.state == EventState::Achieve);
    frame->setColor(event.state == EventState::Achieve ? UI_Event::COMPLETE_COLOR : UI_Event::PROGRESS_COLOR);
}

void UI_Event_UILinker::EveryFrame() {
    // The tween's current colour is copied to the sprite here, and skipped while the frame is
    // hidden.
    if (rewardFrame->activeSelf()) rewardFrameSprite->setColor(rewardFrameTweenColor->now);
}

}  // namespace vantrel
