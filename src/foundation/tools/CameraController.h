// Fits its camera's viewport to an authored resolution, by a scale mode and an anchor.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class CameraController final : public Component {
public:
    enum class AutoScale { None, FitWidth, FitHeight, FitVisible, StretchToFit };
    // clang-format off
    enum class FitMode {
        TopLeft, TopCenter, TopRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        BottomLeft, BottomCenter, BottomRight,
    };
    // clang-format on

    /// Gives the camera one eye's half of its viewport.
    struct DisplayVR {
        void Describe(Fields& fields);

        bool use = false;
        bool keepScale = false;  ///< Halves the height too.
        bool right = false;
    };

    struct Resolution {
        void Describe(Fields& fields);

        Ref<CameraController> parent;  ///< Places the viewport inside this one's, in its units.
        int width = 720;
        int height = 1280;
        bool matchRatio = false;  ///< As an override it serves every screen of its shape.
        AutoScale autoScale = AutoScale::FitVisible;
        FitMode fitMode = FitMode::MiddleCenter;
        Vector2 positionOffset;  ///< In units of the resolution.
    };

    // Fields of view in degrees, from focal lengths and film sizes in millimetres.
    static float LensToFOVXof35mmFilm(float Lens);
    static float LensToFOVX(float FilmWidth, float Lens);
    static float LensToFOVYof35mmFilm(float Lens);
    static float LensToFOVY(float FilmHeight, float Lens);
    static float LensToFOVof35mmFilm(float Lens);
    static float LensToFOV(float FilmWidth, float FilmHeight, float Lens);

    void Describe(Fields& fields) override;

    /// Returns the resolution used; null when the camera was given the whole screen.
    const Resolution* UpdateCamera();

    DisplayVR displayVR;
    Resolution nativeResolution;
    std::vector<Resolution> overrideResolutions;

private:
    struct Placement {
        Rect viewport{0, 0, 1, 1};
        Vector3 scale{1, 1, 1};
        Rect area{0, 0, 1, 1};  ///< What the viewport is anchored in.
    };

    void Created() override;

    Resolution& ChooseResolution();
    static Placement PlaceOnScreen(const Resolution& resolution);
    static std::optional<Placement> PlaceInParent(const Resolution& resolution);
    Rect ForOneEye(Rect viewport) const;

    bool _isUpdating = false;  ///< Ends a ring of parents.
};

}  // namespace vantrel
