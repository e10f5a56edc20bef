#pragma once

// The pictures of the shop and the garage, drawn from the items' own models: by the build, or else when they are
// first shown. Their sprite names are "Motorbike/MODEL N", "Suit/N", "Helmet/N", "Tire/N" and "EngineOil/N".

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/SpriteAtlas.h"

namespace vantrel::ItemPictures {

/// Nothing for a name that is no item's.
std::optional<SpriteSource> Find(const std::string& name);

/// The pictures of the records in the lists, each once, in the order in which they first come.
template <class... Lists>
std::vector<std::string> NamesIn(const Lists&... lists) {
    std::vector<std::string> names;
    const auto add = [&names](const auto& list) {
        for (const auto& record : list) {
            if (std::ranges::count(names, record.preshotSpriteName) == 0) names.push_back(record.preshotSpriteName);
        }
    };
    (add(lists), ...);
    return names;
}

/// Draws the pictures of the whole catalogue into files, where `Find` looks first.
void Bake(const std::filesystem::path& folder);

}  // namespace vantrel::ItemPictures
