// The screen of the scene "Shop": three sliding lists of motorbikes, suits and helmets beside a stand. The models on
// the stand are the shop's own, so a preview never changes what the player has selected. A purchase saves its price and
// its item in one write. The garage and the race selection use its panels and camera views too.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/catalogue/MotorbikeData.h"
#include "foundation/tools/MinMax.h"
#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

class AudioObject;
class Label;
class Light;
class MotorbikeController;
class RiderController;
class Slider;
class UI_Shop_MotorbikeUILinker;
class UI_Shop_UILinker;
class UIScrollViewHelper;

class UI_Shop final : public UI_BasicMonitor {
public:
    /// A tab button. It stays where it is, so the operations that it shares with a panel do nothing.
    struct Bottom {
        void Describe(Fields& fields);

        void Initialize(bool /*show*/) {}
        void setShow(bool /*show*/) {}
        void Update() {}
        void EndUpdate() {}

        Ref<Transform> transform;
        Ref<Toggle> uiToggle;
        Ref<GameObject> newBadge;
        Ref<Label> label;
        Vector3 hidePositionOffset{0};
    };

    /// A panel that slides in and out. Its object is active from the moment it is shown until it has slid away.
    struct Inside {
        void Describe(Fields& fields);

        /// Takes the panel's present place as the shown one, and puts it in that state at once.
        void Initialize(bool show);
        bool show() const { return _show; }
        void setShow(bool show);
        bool visible() const { return _visible; }
        /// One frame of the slide.
        void Update();
        /// Ends the slide at once.
        void EndUpdate();

        Ref<Transform> transform;
        Ref<UIScrollViewHelper> uiScrollViewHelper;
        Vector3 hidePositionOffset{0};  ///< From the shown place to the hidden one.

    private:
        bool _show = false;
        bool _visible = false;
        Vector3 _hidePosition{0};
        Vector3 _showPosition{0};
        Vector3 _targetPosition{0};
    };

    /// One view of the showroom camera.
    struct CameraEffect {
        void Describe(Fields& fields);

        /// Hands the view to the scene's `LobbyCameraEffect`, which eases to it.
        void Update() const;

        float cameraFieldOfView = 30;
        Vector3 cameraBasePosition{0};
        Vector3 cameraBaseRotation{0};
        float cameraBeginRotationAngle = 45;
        Vector3 cameratouchZoomPositionOffset{-0.215f, 0, 0};
        Vector3 touchRotationAreaX{0.812f, -0.008f, 1.3f};  ///< The touch area's local position.
    };

    using Action = std::function<void()>;

    static constexpr int BOTTOM_SIZE = 5;
    static constexpr int INSIDE_SIZE = 3;
    static constexpr float UI_FADE_POSITION_TIME = 0.06f;  ///< The time constant of a slide, seconds.
    static constexpr Color TITLE_FRAME_COLOR = ColorTool::IntColor(48, 143, 203);
    static constexpr const char* PURCHASE_AUDIO_ID = "efx_ui_buy_get_11";
    static constexpr Color MOTORBIKE_C_CLASS_COLOR = ColorTool::IntColor(178, 223, 255);
    static constexpr Color MOTORBIKE_B_CLASS_COLOR = ColorTool::IntColor(255, 160, 0);
    static constexpr Color MOTORBIKE_A_CLASS_COLOR = ColorTool::IntColor(178, 255, 0);
    static constexpr Color MOTORBIKE_S_CLASS_COLOR = ColorTool::IntColor(0, 255, 255);
    static constexpr Color MOTORBIKE_SS_CLASS_COLOR = ColorTool::IntColor(255, 216, 0);
    static constexpr float MOTORBIKE_PERFORMANCE_COLOR_BEGIN = 0;
    static constexpr float MOTORBIKE_PERFORMANCE_COLOR_DIV = 1.4f;
    static constexpr ColorMinMax MOTORBIKE_PERFORMANCE_COLOR{ColorTool::IntColor(0, 131, 255), ColorTool::red};
    static constexpr int IMAGE_HEIGHT = 100;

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
    void OnBack() override;
    void OnQuit();

    void UI_OnMotorbikeClick() { ShowInside(MOTORBIKE_TAB); }
    void UI_OnSuitClick() { ShowInside(SUIT_TAB); }
    void UI_OnHelmetClick() { ShowInside(HELMET_TAB); }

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

    Ref<Light> light;
    std::array<CameraEffect, INSIDE_SIZE + 1> cameraEffects;  ///< With no tab open, then for each tab.
    std::string audioID;                                      ///< The music; empty for none.
    Ref<Transform> motorbikeStand;
    std::array<Bottom, BOTTOM_SIZE> UI_bottoms;
    std::array<Inside, INSIDE_SIZE> UI_insides;

private:
    enum Tab { NO_TAB = -1, MOTORBIKE_TAB, SUIT_TAB, HELMET_TAB };
    struct GearKind;

    void Created() override;
    void Started() override;
    void EveryFrame() override;
    void Destroyed() override;
    void OnLeave() override;
    void OnReturn() override;

    void ShowInside(int index);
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

    Ref<AudioObject> _BGM;
    std::vector<int> _motorbikePages;  ///< The colour that each model's row shows.
    int _inside = NO_TAB;

    // What is on the stand.
    int _motorbikeID = -1;
    int _suitID = -1;
    int _helmetID = -1;
    Ref<MotorbikeController> _motorbike;
    Ref<RiderController> _rider;
};

}  // namespace vantrel
