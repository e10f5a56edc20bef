// On a screen taller than the game's layout, fills the bars above and below the picture with a background and a
// logo. It belongs on an orthographic camera, and decides once, when it is created.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/tools/Platform.h"

namespace vantrel {

class Camera;
class Texture;

class LetterboxController final : public Component {
public:
    struct Show {
        void Describe(Fields& fields);

        std::string name;
        std::shared_ptr<Texture> background;
        std::shared_ptr<Texture> CI;
        Platform platform = Platform::All;  ///< Only an entry for `Android` is used.
    };

    /// Layout units. Bars that are lower than this together shrink the logo.
    static constexpr float CI_RESOLUTION = 240;

    void Describe(Fields& fields) override;

    LayerMask cullingMask;
    Ref<GameObject> background;
    Ref<GameObject> CI;  ///< The logo.
    std::vector<Show> shows;

private:
    void Created() override;

    void MeasureScreen(const Camera& camera) const;
    void Display(const Show& show, Camera& camera) const;

    // The measurement outlasts a scene.
    static inline int _screenWidth = 0;
    static inline int _screenHeight = 0;
    static inline bool _enable = false;
    static inline float _CIPositionY = 0;
    static inline Vector3 _CIScale;
};

}  // namespace vantrel
