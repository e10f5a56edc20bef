// What the rows of the shop, the garage and the purchase screens share: a name, a picture, badges and ways to pay. Only
// the title, the contents and the picture must be there; an operation passes over the parts that a row's template
// lacks.
#pragma once

#include "foundation/ui/UIScrollViewHelper.h"

namespace vantrel {

class Button;
class Label;
class Sprite;
struct GameObjectData;
struct Price;

class ItemRow : public UIScrollViewHelperUILinker {
public:
    void Describe(Fields& fields) override;

    /// Shows that sprite at this height, in its own proportions.
    void ShowImage(const std::string& spriteName, float height);
    /// Shows a catalogue item's badges, level, picture and ways to buy it.
    void ShowForSale(const GameObjectData& item, bool isOwned);
    /// Shows the button of that currency alone.
    void ShowPrice(const Price& price);

    Ref<GameObject> select;  ///< Marks the item that is in use, or in the shop the one on the stand.
    Ref<GameObject> newBadge;
    Ref<GameObject> hitBadge;
    Ref<GameObject> newHitBadge;
    Ref<Label> title;
    Ref<Label> contents;
    Ref<GameObject> level;
    Ref<Label> levelLabel;
    Ref<Button> imageButton;
    Ref<Sprite> image;
    Ref<Button> selectButton;
    Ref<Button> advertiseButton;
    Ref<Button> coinButton;
    Ref<GameObject> coinIcon;
    Ref<Label> coin;
    Ref<Button> oilButton;
    Ref<GameObject> oilIcon;
    Ref<Label> oil;
    Ref<Button> freeButton;
    Ref<GameObject> purchaseProduct;  ///< Marks an item that the player owns.

protected:
    static void SetShown(GameObject* part, bool shown);
    static void SetShown(const Component* part, bool shown);

    /// Marks an item that is above the player's level.
    virtual GameObject* lockMark() const = 0;

private:
    void ShowBadges(const GameObjectData& item);
    void ShowLevel(int itemLevel);
    void ShowPurchaseState(const GameObjectData& item, bool isOwned);
};

}  // namespace vantrel
