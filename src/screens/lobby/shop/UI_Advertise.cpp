/*
 * Turns the advert helper's answer into a delayed report to the caller. A Fail report is scheduled
 * first and stands unless an answer replaces it, so a missing helper or a silent one still leads
 * to a result. Both ways end in ReportProcess, which closes the screen before it calls back.
 */
#include "screens/lobby/shop/UI_Advertise.h"

#include "data/GameData.h"
#include "foundation/ui/Dialogs.h"
#include "foundation/ui/UI_Wait.h"
#include "services/ads/AdvertHelper.h"

namespace vantrel {
namespace {

const char* WhyNoReward(AdvertResult result) {
    switch (result) {
        case AdvertResult::NotSupport: return "The device does not support the ad view.";
        case AdvertResult::NoInitialize: return "It is preparing an ad.\nPlease try again later.";
        case AdvertResult::Skip: return "You should watch your ad to the end to get the reward.";
        default: return "Ad watch has failed.\nPlease try again later.";
    }
}

}  // namespace

UI_Advertise* UI_Advertise::Show(Type /*advertiseType*/, const std::string& /*subID*/, bool skippable,
                                 OnResult onResult) {
    UI_Advertise* screen = UI::Show<UI_Advertise>();
    // Started reads `_skippable` and the report reads `_onResult`, so both must be set before
    // those run.
    screen->_onResult = std::move(onResult);
    screen->_skippable = skippable;
    UI_Wait::Show(screen, 0);
    return screen;
}

void UI_Advertise::Started() {
    UI_BasicMonitor::Started();
    // This comes before Play, because ScheduleReport drops the waiting report: scheduled
    // afterwards, it would replace an answer that arrived at once.
    ScheduleReport(Result::Fail, RESULT_TIMEOUT);
    AdvertHelper* adverts = AdvertHelper::instance();
    if (!adverts) return;
    adverts->Play(!_skippable, [screen = Ref(this)](Result result) {
        // The answer may come after the screen has gone, hence the check on the captured
        // reference.
        if (!IsNullOrClose(screen)) screen->ScheduleReport(result, RESULT_DELAY);
    });
}

void UI_Advertise::ScheduleReport(Result result, float delay) {
    StopAllRoutines();
    StartRoutine(ReportProcess(result, delay));
}

Routine UI_Advertise::ReportProcess(Result result, float delay) {
    co_await Seconds(delay);
    if (result == Result::Complete) {
        GameData::instance().SetRewardEvent("First ad viewing");
    } else if (!_skippable) {
        // A skippable advert promises no reward, so its failure passes without a message.
        Dialogs::Tell(WhyNoReward(result));
    }
    Close();
    if (_onResult) _onResult(result);
}

}  // namespace vantrel
