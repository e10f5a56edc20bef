/*
 * Lists the reward fields and fills the table from which bonus oil is drawn. `DrawOils` has to run
 * before `randomOil`, because the table starts as zeros and a draw would give 0.
 */
#include "data/tables/RewardData.h"

#include "engine/assets/Fields.h"

namespace vantrel {
namespace {

struct OilShare {
    int amount;
    int slots;
};

// The slots must add up to the table's size: 3 + 7 + 20 + 30 + 40 = 100. With more, the search for
// a free slot would never end; with fewer, some draws would pay 0. The average draw is 2.03.
constexpr std::array<OilShare, 5> OIL_SHARES = {{{5, 3}, {4, 7}, {3, 20}, {2, 30}, {1, 40}}};

}  // namespace

void PracticeRewardData::Describe(Fields& fields) {
    fields.Add("experience", experience);
    fields.Add("coin", coin);
    fields.Add("upgradePiece", upgradePiece);
    fields.Add("newRecordExperience", newRecordExperience);
    fields.Add("newRecordCoin", newRecordCoin);
    fields.Add("newRecordUpgradePiece", newRecordUpgradePiece);
}

void WorldRecordRewardData::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("rank", rank);
    fields.Add("oil", oil);
}

void CampaignETCRewardData::Describe(Fields& fields) {
    fields.Add("oil", oil);
}

void CampaignETCRewardData::DrawOils() {
    const auto slots = static_cast<int>(oils.size());
    oils.fill(0);
    for (const auto [amount, count] : OIL_SHARES) {
        for (int i = 0; i < count; ++i) {
            // Zero marks a free slot, so amounts must not be 0. A taken slot passes the amount on
            // to the next free one, going from 99 back to 0.
            int slot = Random::Range(0, slots);
            while (oils[slot] != 0) slot = (slot + 1) % slots;
            oils[slot] = amount;
        }
    }
}

int CampaignETCRewardData::randomOil() const {
    return oils[Random::Range(0, static_cast<int>(oils.size()))];
}

}  // namespace vantrel
