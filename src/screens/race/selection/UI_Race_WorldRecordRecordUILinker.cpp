/*
 * Fills one ranking row and lays its parts out around x 0. Set writes the time first, gives the
 * player's columns the width that is left, and places everything by the measured sizes, so texts
 * must be set before sizes are read. AlignBy then replaces those positions with another row's, so
 * both rows must have been through Set.
 */
#include "screens/race/selection/UI_Race_WorldRecordRecordUILinker.h"

#include "data/CountryFlags.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/tools/TransformTool.h"
#include "screens/lobby/shop/UI_Shop.h"

namespace vantrel {
namespace {

constexpr std::string_view GAP_TEXT = "···";

float XOf(const Widget& widget) {
    return widget.transform().localPosition().x;
}

void PlaceAt(const Widget& widget, float x) {
    TransformTool::LocalPositionX(widget.transform(), x);
}

}  // namespace

void UI_Race_WorldRecordRecordUILinker::Describe(Fields& fields) {
    fields.Add("flag", flag);
    fields.Add("classGuide", classGuide);
    fields.Add("class_", class_);
    fields.Add("userName", userName);
    fields.Add("totalLapTime", totalLapTime);
}

// With a limit of 500 and a time 100 wide, the player's columns may take 400. If they take 300,
// the row is 400 wide, starts at -200 and has its time at 100.
int UI_Race_WorldRecordRecordUILinker::Set(const Leaderboard::ShowData& data, int maxWidth) {
    const bool isRanked = data.userName.has_value();
    more = !isRanked && data.totalLapTime == GAP_TEXT;
    flag->gameObject().SetActive(isRanked);
    classGuide->gameObject().SetActive(isRanked);
    userName->gameObject().SetActive(isRanked);
    totalLapTime->setText(data.totalLapTime);
    totalLapTime->setPivot(more ? Pivot::Center : Pivot::Left);

    const float timeWidth = totalLapTime->size().x;
    const float playerWidth = isRanked ? SetPlayer(data, static_cast<float>(maxWidth) - timeWidth) : 0;
    const float width = playerWidth + timeWidth;
    if (isRanked) PlacePlayer(-width / 2);
    // The gap is centred by its pivot. Another row without a name has a playerWidth of 0, so its
    // time starts at minus half its own width.
    PlaceAt(*totalLapTime, more ? 0 : playerWidth - width / 2);
    return static_cast<int>(width);
}

float UI_Race_WorldRecordRecordUILinker::SetPlayer(const Leaderboard::ShowData& data, float maxWidth) const {
    const Color classColor = UI_Shop::GetMotorbikeClassColor(data.class_);
    flag->setSpriteName(CountryFlags::SpriteName(data.country));
    classGuide->setColor(classColor);
    class_->setColor(classColor);
    class_->setText(Markup::Escape(data.class_));
    // An earlier fill may have cut the name, so the label must resize freely before its natural
    // width is measured.
    userName->setOverflow(Label::Overflow::ResizeFreely);
    userName->setText(Markup::Escape(*data.userName));

    const float fixedWidth = flag->size().x + FLAG_SPACE + classGuide->size().x + CLASS_SPACE + USER_NAME_SPACE;
    // With 400 available and 140 fixed, a name 300 wide is cut to 260. If the fixed parts alone
    // are too wide, the name's width stops at 0.
    if (fixedWidth + userName->size().x > maxWidth) {
        userName->setOverflow(Label::Overflow::Ellipsis);
        userName->setWidth(std::max(maxWidth - fixedWidth, 0.0f));
    }
    return fixedWidth + userName->size().x;
}

// classGuide is placed by its centre, hence the half width. From a left of -200, with a flag 40
// wide and a guide 60 wide, the three go to -200, -120 and -80.
void UI_Race_WorldRecordRecordUILinker::PlacePlayer(float left) const {
    const float classLeft = left + flag->size().x + FLAG_SPACE;
    PlaceAt(*flag, left);
    PlaceAt(*classGuide, classLeft + classGuide->size().x / 2);
    PlaceAt(*userName, classLeft + classGuide->size().x + CLASS_SPACE);
}

void UI_Race_WorldRecordRecordUILinker::AlignBy(const UI_Race_WorldRecordRecordUILinker& other) const {
    if (more) return;
    PlaceAt(*flag, XOf(*other.flag));
    PlaceAt(*classGuide, XOf(*other.classGuide));
    PlaceAt(*userName, XOf(*other.userName));
    PlaceAt(*totalLapTime, XOf(*other.totalLapTime));
}

}  // namespace vantrel
