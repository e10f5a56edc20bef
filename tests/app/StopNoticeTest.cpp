#include "app/StopNotice.h"

#include <gmock/gmock.h>

#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/WidgetInspector.h"
#include "foundation/text/Localization.h"
#include "foundation/ui/UI_Popup.h"
#include "support/WidgetTest.h"

namespace vantrel {
namespace {

using StopNoticeTest = WidgetTest;

/// A folder's name may hold a colour tag, a byte of another encoding and a line separator: the popup shows them as
/// they are, on one line, and its text keeps the size that it is read at.
TEST_F(StopNoticeTest, ALongOddPathShowsAsItIsAndTheTextKeepsItsSize) {
    const std::string link = "/home/rider/[ff0000]red[b]bold/" + std::string(300, '\xf6') + "/BrenthPlayerPrefs.dat";
    const std::string folder = "/media/j\xfcrgen/" + std::string(300, '\xe4') + "/Spiel\u2028stand";
    const StartFailure stop(StartFailure::Reason::MissingSaveFolder, link, {}, folder);
    for (const char* language : {"English", "Korean", "German"}) {
        SCOPED_TRACE(language);
        Localization::setLanguage(language);
        UI_Popup* popup = ShowStopPopup(stop);
        RunSeconds(0.3f);
        for (const WidgetInspector::LabelView& label : WidgetInspector::VisibleLabels()) {
            EXPECT_FALSE(label.leavesFrame || label.isTooSmall || label.lacksGlyph) << label.text;
        }
        EXPECT_EQ(popup->UI_contents->layout().format().size, popup->UI_contents->fontSize()) << "the text shrank";
        const Markup markup = Markup::Parse(popup->UI_contents->text());
        EXPECT_EQ(markup.spans.size(), 0u) << "no part of the text is coloured or bold";
        std::string shown = markup.text;
        const std::string joiner = "\u2060";  // what keeps a bracket from opening a tag
        for (std::size_t at = shown.find(joiner); at != std::string::npos; at = shown.find(joiner, at)) {
            shown.erase(at, joiner.size());
        }
        EXPECT_THAT(shown, testing::HasSubstr("/home/rider/[ff0000]red[b]bold/\\xf6"));
        EXPECT_THAT(shown, testing::HasSubstr("\\xf6/BrenthPlayerPrefs.dat"));
        EXPECT_THAT(shown, testing::HasSubstr("/media/j\\xfcrgen/\\xe4"));
        EXPECT_THAT(shown, testing::HasSubstr("\\xe4/Spiel\\u2028stand"));
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr("\u2028")));
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr("\ufffd")));
        popup->Close();
        RunSeconds(1.5f);
    }
}

}  // namespace
}  // namespace vantrel
