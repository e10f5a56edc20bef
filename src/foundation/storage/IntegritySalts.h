#pragma once

#include <array>
#include <string>

#include "foundation/tools/EasyScriptableObject.h"

namespace vantrel {

/// The salts of the integrity tags. A save file written with other salts reads as a new player's.
class IntegritySalts : public EasyScriptableObject<IntegritySalts> {
public:
    static constexpr const char* ASSET_PATH = "Prefab/Manager/IntegritySalts";

    std::string BASE_KEY;
    std::array<std::string, 5> SECRET_KEYS;

    static IntegritySalts& instance() { return CachedInstance(); }
    void Describe(Fields& fields);
};

}  // namespace vantrel
