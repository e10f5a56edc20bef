/*
 * Started picks a panel and a tip at random and launches Process, which does the rest in order as
 * one routine. The sound it starts is kept in a member so that the fade can turn it down in step
 * with the picture.
 */
#include "screens/race/UI_Loading.h"

#include "data/GamePlaying.h"
#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/tools/TransformTool.h"
#include "foundation/ui/UI_Curtain.h"
#include "screens/lobby/UI_Lobby.h"

namespace vantrel {

void UI_Loading::Describe(Fields& fields) {
    UI::Describe(fields);
    fields.Add("shows", shows);
    fields.Add("audioID", audioID);
    fields.Add("viewTime", viewTime);
    fields.Add("fadeOutTime", fadeOutTime);
}

void UI_Loading::Started() {
    // There must be at least one panel, since at() throws on an empty list.
    const Transform& show = *shows.at(Random::Range(0, static_cast<int>(shows.size())));
    const std::string tip = UI_Lobby::GetExplainMessage(Random::Range(0, UI_Lobby::EXPLAIN_COUNT));
    TransformTool::FindChild<Label>(show, "Subtitle")->setKey(tip);
    show.gameObject().SetActive(true);
    StartRoutine(Process());
}

Routine UI_Loading::Process() {
    // With no ID, audio stays null, which is why the fade tests it.
    if (!audioID.empty()) audio = AudioController::instance()->Play(audioID, nullptr);
    co_await Seconds(viewTime);
    if (fadeOutTime > 0) co_await FadeToBlack();
    GamePlaying::instance().StartRace(false, nullptr);
}

Routine UI_Loading::FadeToBlack() {
    return UI_Curtain::Show_0()->Fade_01_Process(fadeOutTime, 0, [this](UI_Curtain&, float progress, bool) {
        // At progress 0.25 the volume is 0.75.
        if (audio) audio->setVolume(1 - progress);
    });
}

}  // namespace vantrel
