/*
 * Names the fields that the purchase offers take from their tables. `Describe` is not virtual:
 * each kind of offer hides the base version and calls it explicitly, so the shared fields are
 * added before its own.
 */
#include "data/tables/OfferData.h"

#include "engine/assets/Fields.h"

namespace vantrel {

void OfferData::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("preshotSpriteName", preshotSpriteName);
    fields.Add("advertise", advertise);
}

// The qualifier on the base call is needed: a plain `Describe(fields)` would call this method
// again without end.
void CoinData::Describe(Fields& fields) {
    OfferData::Describe(fields);
    fields.Add("preshotSpriteSize", preshotSpriteSize);
    fields.Add("oil", oil);
    fields.Add("takeCoin", takeCoin);
}

void PlayHelmetData::Describe(Fields& fields) {
    OfferData::Describe(fields);
    fields.Add("preshotSpriteSize", preshotSpriteSize);
    fields.Add("oil", oil);
    fields.Add("takeHelmet", takeHelmet);
}

// `try_` is not listed, so it stays at 0 here even when `maxTry` is given.
void OilData::Describe(Fields& fields) {
    OfferData::Describe(fields);
    fields.Add("level", level);
    fields.Add("frameColor", frameColor);
    fields.Add("specialBadge", specialBadge);
    fields.Add("preshotSpriteSize", preshotSpriteSize);
    fields.Add("title", title);
    fields.Add("contents", contents);
    fields.Add("takeOil", takeOil);
    fields.Add("maxTry", maxTry);
    fields.Add("buyEventName", buyEventName);
    fields.Add("retentionEventName", retentionEventName);
    fields.Add("platform", platform);
}

// Both prices start at 1, so an entry meant to cost oil must set `coin` to 0; leaving it out keeps
// a price of 1 coin.
void UpgradePieceData::Describe(Fields& fields) {
    OfferData::Describe(fields);
    fields.Add("preshotSpriteColor", preshotSpriteColor);
    fields.Add("contents", contents);
    fields.Add("upgradePiece", upgradePiece);
    fields.Add("coin", coin);
    fields.Add("oil", oil);
}

}  // namespace vantrel
