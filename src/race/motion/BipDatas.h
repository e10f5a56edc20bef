#pragma once

// The library of the motions that all riders share.

#include <string_view>
#include <vector>

#include "foundation/tools/EasyScriptableObject.h"
#include "race/motion/BipMotion.h"

namespace vantrel {

class BipDatas : public EasyScriptableObject<BipDatas> {
public:
    static constexpr const char* ASSET_PATH = "Prefab/Tool/BipDatas";

    static BipDatas& instance() { return CachedInstance(); }

    void Describe(Fields& fields);

    /// The first motion of that name, or null. It stays valid until a motion is added.
    const BipMotion* GetMotion(std::string_view name) const;
    /// Authoring: appends the motion, in place of the first one of the same name.
    void AddMotion(BipMotion motion);

    std::vector<BipMotion> bipMotions;
};

}  // namespace vantrel
