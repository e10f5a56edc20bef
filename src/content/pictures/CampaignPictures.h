#pragma once

// The backdrops of the campaign's cards, each in its class's colour. Their sprite names are "Campaign/CLASS" and
// "Campaign/CLASS Locked".

#include <optional>
#include <string>

#include "engine/widgets/SpriteAtlas.h"

namespace vantrel::CampaignPictures {

/// Nothing for any other name.
std::optional<SpriteSource> Find(const std::string& name);

}  // namespace vantrel::CampaignPictures
