/*
 * Shows a looked-up text and fits the frame to it when the toast starts, so the text has to be set
 * before then; a timer closes the toast through OnBack.
 */
#include "foundation/ui/UI_Toast.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/text/Localization.h"

namespace vantrel {

UI_Toast* UI_Toast::Show(Parent parent, const std::string& contents) {
    UI_Toast* toast = UI::Show<UI_Toast>(parent);
    toast->UI_contents->setText(Localization::Get(contents));
    toast->Invoke(DEFAULT_AUTO_CLOSE_TIME, [toast] { toast->OnBack(); });
    return toast;
}

void UI_Toast::Describe(Fields& fields) {
    UI::Describe(fields);
    fields.Add("FRAME_WIDTH_SPACE", FRAME_WIDTH_SPACE);
    fields.Add("FRAME_HEIGHT_SPACE", FRAME_HEIGHT_SPACE);
    fields.Add("UI_frame", UI_frame);
    fields.Add("UI_contents", UI_contents);
}

void UI_Toast::Started() {
    // A text of 200.4 by 30 with margins of 20 and 10 gives a frame of 241 by 50.
    UI_frame->setSize(glm::ceil(UI_contents->textRect().size()) +
                      2.0f * Vector2(FRAME_WIDTH_SPACE, FRAME_HEIGHT_SPACE));
}

}  // namespace vantrel
