/*
 * Finds motions by a linear search on their names.
 */
#include "race/motion/BipDatas.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace vantrel {

void BipDatas::Describe(Fields& fields) {
    fields.Add("bipMotions", bipMotions);
}

const BipMotion* BipDatas::GetMotion(std::string_view name) const {
    const auto found = std::ranges::find(bipMotions, name, &BipMotion::name);
    return found == bipMotions.end() ? nullptr : &*found;
}

void BipDatas::AddMotion(BipMotion motion) {
    const auto old = std::ranges::find(bipMotions, motion.name, &BipMotion::name);
    // Removing the old entry first keeps a single match to find, and the replacement moves to the
    // end of the list.
    if (old != bipMotions.end()) bipMotions.erase(old);
    bipMotions.push_back(std::move(motion));
}

}  // namespace vantrel
