#pragma once

#include <string>

#include "engine/math/Math.h"
#include "foundation/tools/MinMax.h"
#include "foundation/tools/Platform.h"

namespace vantrel {

class Fields;

/// What the offers of the purchase screens share.
struct OfferData {
    std::string name;
    std::string preshotSpriteName;
    bool advertise = false;  ///< paid for by watching an advert

    void Describe(Fields& fields);
};

struct CoinData : OfferData {
    int preshotSpriteSize = 0;  ///< the picture's width
    int oil = 0;                ///< the price
    int takeCoin = 0;

    void Describe(Fields& fields);
};

struct PlayHelmetData : OfferData {
    int preshotSpriteSize = 0;  ///< the picture's width
    int oil = 0;                ///< the price
    int takeHelmet = 0;

    void Describe(Fields& fields);
};

struct OilData : OfferData {
    static constexpr int UNLIMITED = -1;

    intMinMax level;  ///< the player levels that it is offered to; a minimum of 0 means all
    Color frameColor{1, 1, 1, 1};
    bool specialBadge = false;
    int preshotSpriteSize = 0;  ///< the picture's width
    std::string title;
    std::string contents;
    int takeOil = 0;
    int maxTry = UNLIMITED;  ///< tries for each player, at most 9
    int try_ = 0;            ///< tries left
    std::string buyEventName;
    std::string retentionEventName;
    Platform platform = Platform::All;

    void Describe(Fields& fields);
    bool isLimited() const { return maxTry != UNLIMITED; }
};

/// A box of upgrade pieces.
struct UpgradePieceData : OfferData {
    Color preshotSpriteColor{1, 1, 1, 1};
    std::string contents;
    intMinMax upgradePiece;  ///< pieces in the box, at most 14
    int coin = 1;            ///< the price; with 0 it costs `oil`
    int oil = 1;

    void Describe(Fields& fields);
};

}  // namespace vantrel
