#pragma once

#include <array>
#include <string>

#include "foundation/tools/MinMax.h"

namespace vantrel {

class Fields;

/// What a practice race pays: the normal set, or the other when its total time ranks first.
struct PracticeRewardData {
    int experience = 0;
    int coin = 0;
    intMinMax upgradePiece;
    int newRecordExperience = 0;
    int newRecordCoin = 0;
    intMinMax newRecordUpgradePiece;

    void Describe(Fields& fields);
};

/// The oil for an improved world-record rank within a band.
struct WorldRecordRewardData {
    std::string name;
    intMinMax rank;  ///< an upper bound of -1 matches every rank
    int oil = 0;

    void Describe(Fields& fields);
};

/// The bonus-oil table: 3 fives, 7 fours, 20 threes, 30 twos and 40 ones in random order.
struct CampaignETCRewardData {
    intMinMax oil{1, 5};
    std::array<int, 100> oils{};

    void Describe(Fields& fields);
    void DrawOils();
    int randomOil() const;
};

}  // namespace vantrel
