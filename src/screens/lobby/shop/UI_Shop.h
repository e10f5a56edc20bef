// The screen of the scene "Shop": three sliding lists of motorbikes, suits and helmets beside a stand. The models on
// the stand are the shop's own, so a preview never changes what the player has selected. A purchase saves its price and
// its item in one write.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/catalogue/MotorbikeData.h"
#include "foundation/tools/MinMax.h"
#include "screens/lobby/showroom/UI_Showroom.h"

namespace vantrel {

class MotorbikeController;
class RiderController;
class Slider;
class UI_Shop_MotorbikeUILinker;
class UI_Shop_UILinker;

class UI_Shop final : public UI_Showroom {
public:
    using Action = std::function<void()>;

    static constexpr const char* PURCHASE_AUDIO_ID = "efx_ui_buy_get_11";
    static constexpr Color MOTORBIKE_C_CLASS_COLOR = ColorTool::IntColor(178, 223, 255);
    static constexpr Color MOTORBIKE_B_CLASS_COLOR = ColorTool::IntColor(255, 160, 0);
    static constexpr Color MOTORBIKE_A_CLASS_COLOR = ColorTool::IntColor(178, 255, 0);
    static constexpr Color MOTORBIKE_S_CLASS_COLOR = ColorTool::IntColor(0, 255, 255);
    static constexpr Color MOTORBIKE_SS_CLASS_COLOR = ColorTool::IntColor(255, 216, 0);
    static constexpr float MOTORBIKE_PERFORMANCE_COLOR_BEGIN = 0;
    static constexpr float MOTORBIKE_PERFORMANCE_COLOR_DIV = 1.4f;
    static constexpr ColorMinMax MOTORBIKE_PERFORMANCE_COLOR{ColorTool::IntColor(0, 131, 255), ColorTool::red};

    // What fills a performance bar. The curve is divided first.
    static constexpr float MAX_SPEED = 435.22223f;
    static constexpr float MAX_TORQUE = 77.66667f;
    static constexpr float MAX_CURVE = 87.666664f;
    static constexpr float MAX_BRAKE = 77.888885f;
    static constexpr float SHOW_CURVE_DIV = MotorbikeData::SHOW_CURVE_DIV;

    /// An unknown class has the colour of class C.
    static Color GetMotorbikeClassColor(std::string_view class_);
    /// A bar keeps its authored colour.
    static void SetMotorbikePerformanceSlider(Slider& /*slider*/) {}

    void Describe(Fields& fields) override;

    // Previews. Each takes the row, or any object in it.
    void UI_OnMotorbikeSelectColorChangeClick(GameObject& row);
    void UI_OnSuitSelectClick(GameObject& row);
    void UI_OnHelmetSelectClick(GameObject& row);

    // Purchases. The button's name tells the way to pay, and the row that it lies in tells the item.
    void UI_OnMotorbikeBuyClick(GameObject& button);
    void UI_OnSuitBuyClick(GameObject& button);
    void UI_OnHelmetBuyClick(GameObject& button);

    /// Leads the player from the level gate to the question whether to use the item now. `eventName` is its kind.
    void BuyProcess(const std::string& eventName, const GameObjectData& data, const std::string& buttonName,
                    Action addPurchaseFunction, Action savePurchaseFunction, Action saveSelectPurchaseIndexFunction,
                    Action selectPurchaseFunction);

private:
    struct GearKind;

    void Created() override;
    void Started() override;
    void Destroyed() override;

    void ShowNewBadge(Tab tab);

    void BuildStand();
    void PutOnStand(int motorbikeID, int tireID);
    void MotorbikeSelectColorChange(UI_Shop_MotorbikeUILinker& row, bool page);
    void PreviewMotorbike(const MotorbikeData& data);
    void PreviewSuit(int ID);
    void PreviewHelmet(int ID);

    UIScrollViewHelper& ListOf(Tab tab) const;
    void FillLists();
    const MotorbikeData& MotorbikeOnPage(const UI_Shop_MotorbikeUILinker& row) const;
    void SetMotorbikeItem(UI_Shop_MotorbikeUILinker& row) const;
    void RefreshMotorbikeItem(UI_Shop_MotorbikeUILinker& row) const;
    void SetSuitItem(UI_Shop_UILinker& row) const;
    void SetHelmetItem(UI_Shop_UILinker& row) const;

    void BuyGear(const GearKind& kind, GameObject& button);

    std::vector<int> _motorbikePages;  ///< The colour that each model's row shows.

    // What is on the stand.
    int _motorbikeID = -1;
    int _suitID = -1;
    int _helmetID = -1;
    Ref<MotorbikeController> _motorbike;
    Ref<RiderController> _rider;
};

}  // namespace vantrel
