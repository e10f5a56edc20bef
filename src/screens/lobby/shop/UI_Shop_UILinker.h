// A row of the suit and helmet lists, and of every purchase screen. It keeps its advert button up to date by itself.
#pragma once

#include <functional>
#include <variant>

#include "screens/lobby/shop/ItemRow.h"

namespace vantrel {

class UITweenColor;
struct CoinData;
struct OilData;
struct PerformanceData;
struct PlayHelmetData;
struct UpgradePieceData;

class UI_Shop_UILinker final : public ItemRow {
public:
    /// Brings an advert button up to date, given the status that it answered last time.
    using OnUpdateAdvertise =
        std::function<int(int advertiseStatus, Button& advertiseButton, Label& advertise, Label& advertiseTime)>;

    static constexpr int ADVERTISE_UNKNOWN = -1;
    static constexpr int ADVERTISE_READY = 0;
    static constexpr int ADVERTISE_WAITING = 1;

    void Describe(Fields& fields) override;

    /// The row's record, which must be of that type.
    template <class Record>
    Record& record() const {
        return *std::get<Record*>(data);
    }

    /// Shows that sprite at this width, in its own proportions.
    void ShowImageOfWidth(const std::string& spriteName, int width);
    /// Shows the advert button as the only way to pay.
    void OfferForAdvertise(OnUpdateAdvertise onUpdate);
    void OfferFor(const Price& price);
    void UpdateAdvertise();

    std::variant<const GameObjectData*, const PerformanceData*, const CoinData*, const PlayHelmetData*, OilData*,
                 const UpgradePieceData*>
        data;
    Ref<Sprite> frameSprite;
    Ref<GameObject> specialBadge;
    Ref<Sprite> specialBadgeSprite;
    Ref<UITweenColor> specialBadgeTweenColor;
    Ref<GameObject> _lock;
    int advertiseStatus = ADVERTISE_UNKNOWN;
    Ref<Label> advertise;
    Ref<Label> advertiseTime;
    OnUpdateAdvertise onUpdateAdvertise;  ///< Empty for a row without an advert button.
    Ref<Button> cashButton;
    Ref<GameObject> cashIcon;
    Ref<Label> cash;

private:
    void EveryFrame() override;
    GameObject* lockMark() const override { return _lock; }
};

}  // namespace vantrel
