// The camera of the lobby, the garage and the shop ("Prefab/Showroom/Camera"). It eases toward the targets that the
// screens set. From the medium graphics level up it draws the motorbike sharp over a soft background, or blurs both
// behind a menu.
#pragma once

#include "screens/lobby/showroom/AutoTouchRotationZoom.h"

namespace vantrel {

class Bloom;
class Blur;
class Camera;
class FlareLayer;

class LobbyCameraEffect final : public Component {
public:
    /// The current scene's, or null.
    static LobbyCameraEffect* instance() { return _instance; }
    /// Widens a field of view on a screen that is taller than the layout, so that the motorbike keeps its place beside
    /// the panels.
    static float FitToScreen(float fieldOfView);

    void Describe(Fields& fields) override;

    /// Sets the cameras up for the graphics level, with no menu's blur.
    void Initialize();
    /// Sets the targets.
    void Aim(float angleOfView, const Vector3& position, const Vector3& rotation, float beginAngle);
    /// Jumps to the targets.
    void UpdateNow();

    /// Whether the graphics level has blurs, and the background's is on.
    bool blurEnable() const;
    /// Blurs the whole picture, or the background alone. Below the medium graphics level it does nothing.
    void setBlurEnable(bool value);

    void setAutoRotation(bool value) { autoTouchRotationZoom->SetAutoRotation(value); }
    bool touchRotation() const { return autoTouchRotationZoom->rotation; }
    void setTouchRotation(bool value) { autoTouchRotationZoom->rotation = value; }
    bool touchZoom() const { return autoTouchRotationZoom->zoom; }
    void setTouchZoom(bool value) { autoTouchRotationZoom->zoom = value; }
    Transform& touchRotationArea() const { return *autoTouchRotationZoom->activeTarget; }
    floatMinMax& touchRotationXLimit() const { return autoTouchRotationZoom->touchRotationXLimit; }
    Vector3 touchZoomPositionOffset() const { return autoTouchRotationZoom->touchZoomPositionOffset; }
    void setTouchZoomPositionOffset(const Vector3& value) { autoTouchRotationZoom->touchZoomPositionOffset = value; }

    // Shares of the remaining way that are covered in a second.
    float FOV_FOLLOW = 6;
    float POSITION_FOLLOW = 6;
    float ROTATION_FOLLOW = 6;

    Ref<Camera> backgroundCamera;
    Ref<Camera> actorCamera;  ///< It may be null, and then so may the blurs.
    LayerMask backgruondOnlyLayerMask;
    LayerMask allLayerMask;
    Ref<AutoTouchRotationZoom> autoTouchRotationZoom;
    Ref<FlareLayer> flareLayer;
    Ref<Bloom> fastBloom;
    Ref<Blur> actorBackgroundBlur;
    Ref<Blur> allBlur;

    // The targets, in the rig's terms.
    float fieldOfView = 40;
    Vector3 basePosition{0};
    Vector3 baseRotation{0};
    float beginRotationAngle = -45;
    bool noneRotationXZoom = true;  ///< The finger's tilt and zoom spring back.

private:
    void Created() override;
    void EveryFrame() override;

    void SetFieldOfView(float value) const;
    void UseCameras(bool separateActors, bool blurAll) const;

    static inline Ref<LobbyCameraEffect> _instance;
};

}  // namespace vantrel
