// What the shop and the garage share: a stand, three tabs whose lists slide in beside it, and a camera view for each
// tab. Back closes the open tab, or else returns to the lobby.
#pragma once

#include <array>
#include <string>

#include "foundation/tools/ColorTool.h"
#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

class AudioObject;
class Label;
class Light;
class UIScrollViewHelper;

class UI_Showroom : public UI_BasicMonitor {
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

    static constexpr int BOTTOM_SIZE = 5;
    static constexpr int INSIDE_SIZE = 3;
    static constexpr float UI_FADE_POSITION_TIME = 0.06f;  ///< The time constant of a slide, seconds.
    static constexpr Color TITLE_FRAME_COLOR = ColorTool::IntColor(48, 143, 203);
    static constexpr int IMAGE_HEIGHT = 100;

    void Describe(Fields& fields) override;
    void OnBack() override;
    void OnQuit();
    /// -1 opens none.
    void ShowInside(int index);

    void UI_OnMotorbikeClick() { ShowInside(MOTORBIKE_TAB); }
    void UI_OnSuitClick() { ShowInside(SUIT_TAB); }
    void UI_OnHelmetClick() { ShowInside(HELMET_TAB); }

    Ref<Light> light;
    std::array<CameraEffect, INSIDE_SIZE + 1> cameraEffects;  ///< With no tab open, then for each tab.
    std::string audioID;                                      ///< The music; empty for none.
    Ref<Transform> motorbikeStand;
    std::array<Bottom, BOTTOM_SIZE> UI_bottoms;  ///< The first is on while no tab is; the tabs' come last.
    std::array<Inside, INSIDE_SIZE> UI_insides;

protected:
    enum Tab { NO_TAB = -1, MOTORBIKE_TAB, SUIT_TAB, HELMET_TAB };

    /// Sets the light, the camera and the music.
    void Started() override;
    void EveryFrame() override;
    void OnLeave() override;
    void OnReturn() override;

    void ShowTopBar(const std::string& title);

private:
    Ref<AudioObject> _BGM;
    int _inside = NO_TAB;
};

}  // namespace vantrel
