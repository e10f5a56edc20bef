// One row of a ranking: flag, class, name and time, centred together. A row without a name shows only its time.
#pragma once

#include "engine/scene/Component.h"
#include "services/leaderboards/Leaderboard.h"

namespace vantrel {

class Label;
class Sprite;

class UI_Race_WorldRecordRecordUILinker final : public Component {
public:
    // The gaps after each column, in widget units.
    static constexpr float FLAG_SPACE = 10;
    static constexpr float CLASS_SPACE = 10;
    static constexpr float USER_NAME_SPACE = 20;

    void Describe(Fields& fields) override;

    /// Returns the row's width. A name that would take it past `maxWidth` is cut.
    int Set(const Leaderboard::ShowData& data, int maxWidth);
    /// Takes the other row's columns.
    void AlignBy(const UI_Race_WorldRecordRecordUILinker& other) const;

    Ref<Sprite> flag, classGuide;
    Ref<Label> class_, userName, totalLapTime;
    bool more = false;  ///< This is the gap between the leaders and the player's neighbours.

private:
    /// Returns the width of the columns before the time.
    float SetPlayer(const Leaderboard::ShowData& data, float maxWidth) const;
    void PlacePlayer(float left) const;
};

}  // namespace vantrel
