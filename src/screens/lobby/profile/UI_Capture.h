// Takes a picture of the main camera's view as it opens, and offers to save it in the shared picture folder or to share
// it. Sharing saves it too, once.
#pragma once

#include <memory>
#include <string>

#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

class Picture;
class Texture;

class UI_Capture final : public UI_BasicMonitor {
public:
    static constexpr const char* FILENAME = "Vantrel";

    void Describe(Fields& fields) override;
    void OnBack() override;

    void OnSaveClick();
    void OnShareClick();

    Ref<GameObject> UI_shadow;
    Ref<GameObject> UI_action;
    Ref<Picture> UI_picture;
    Ref<GameObject> UI_androidMenu;
    Ref<GameObject> UI_iOSMenu;  ///< It may be null.

private:
    void Started() override;

    Routine CaptureProcess();
    /// The file's path; empty when it could not be written.
    std::string SavePicture() const;

    static inline std::string _savePath;

    std::shared_ptr<Texture> _texture2D;
};

}  // namespace vantrel
