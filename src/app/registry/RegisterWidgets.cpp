/*
 * Registers the widgets, their tweens and the shared windows built on them, such as popups, toasts
 * and the curtain. It then connects the engine's labels and widget sounds to the game's
 * localization and audio, which reach them as functions.
 */
#include "app/registry/Floors.h"

#include "engine/assets/Registry.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextStyle.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/Typewriter.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/WidgetSound.h"
#include "foundation/audio/AudioController.h"
#include "foundation/text/Localization.h"
#include "foundation/ui/BusyIcon.h"
#include "foundation/ui/UIScrollViewHelper.h"
#include "foundation/ui/UISectionSlider.h"
#include "foundation/ui/UITweenColor.h"
#include "foundation/ui/UI_Curtain.h"
#include "foundation/ui/UI_Focus.h"
#include "foundation/ui/UI_Message.h"
#include "foundation/ui/UI_Popup.h"
#include "foundation/ui/UI_ProductPopup.h"
#include "foundation/ui/UI_Toast.h"
#include "foundation/ui/UI_Wait.h"
#include "foundation/ui/authoring/AuthoringSettings.h"
#include "foundation/ui/authoring/UI_Design.h"

namespace vantrel {

void RegisterWidgets(Registry& registry) {
    registry.Add<WidgetRoot, Panel, Widget, Sprite, Picture, Label, Typewriter, Anchor, Attach>();
    registry.Add<TouchArea, Button, Toggle, Slider, ScrollBar, ScrollView>();
    registry.Add<PositionTween, RotationTween, ScaleTween, AlphaTween, ColorTween>();
    registry.AddAsset(TextStyle::ASSET_PATH, [](const std::string& path) {
        // Each top-level entry of the file is a style, loaded by its key. A file with the entries
        // Title and Body leads to Load("Title") and Load("Body").
        for (const Node& style : Resources::LoadNode(path).entries()) TextStyle::Load(style.key());
    });

    registry.Add<UI_Curtain, UI_Popup, UI_ProductPopup, UI_Toast, UI_Wait, UI_Message, UI_Focus>();
    registry.Add<UIScrollViewHelper, UIScrollViewHelperUILinker, UISectionSlider, UITweenColor, BusyIcon>();
    registry.Add<WidgetDepthManager, SuitCaptruePreshot>();
    registry.AddAsset<UI_Design>(UI_Design::ASSET_PATH);

    // The font is read through a function at each call, so labels see a later change of
    // Localization::font. A copy taken here would stay at the value it had during registration.
    Label::SetTranslator({.text = &Localization::Get, .font = [] { return Localization::font; }});
    // Widgets play their sounds through this function, so the engine's side needs no call to
    // AudioController of its own.
    WidgetSound::SetPlayer(AudioController::PlayAtListener);
}

}  // namespace vantrel
