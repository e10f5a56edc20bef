/*
 * Registers the shop, its linkers, and the screens for purchases, adverts and the upgrade piece
 * machine. Nothing else is set up here, neither events nor picture providers, so a new shop screen
 * becomes available to authored files once its type stands in one of these lists.
 */
#include "app/registry/Floors.h"

#include "engine/assets/Registry.h"
#include "screens/lobby/shop/UI_Advertise.h"
#include "screens/lobby/shop/UI_PurchaseCoin.h"
#include "screens/lobby/shop/UI_PurchaseEngineOil.h"
#include "screens/lobby/shop/UI_PurchaseHelmet.h"
#include "screens/lobby/shop/UI_PurchaseOil.h"
#include "screens/lobby/shop/UI_PurchaseTire.h"
#include "screens/lobby/shop/UI_PurchaseUpgradePiece.h"
#include "screens/lobby/shop/UI_Shop.h"
#include "screens/lobby/shop/UI_Shop_MotorbikeUILinker.h"
#include "screens/lobby/shop/UI_Shop_UILinker.h"
#include "screens/lobby/shop/UI_UpgradePieceGameMachine.h"

namespace vantrel {

void RegisterShopScreens(Registry& registry) {
    registry.Add<UI_Shop, UI_Shop_MotorbikeUILinker, UI_Shop_UILinker>();
    registry.Add<UI_Advertise, UI_PurchaseCoin, UI_PurchaseEngineOil, UI_PurchaseHelmet, UI_PurchaseOil,
                 UI_PurchaseTire, UI_PurchaseUpgradePiece, UI_UpgradePieceGameMachine>();
}

}  // namespace vantrel
