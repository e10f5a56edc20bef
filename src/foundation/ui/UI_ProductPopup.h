// The box that tells the player what was received: a picture, and an amount or a name.
#pragma once

#include <optional>

#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

class Label;
class Sprite;

class UI_ProductPopup final : public UI_BasicMonitor {
public:
    /// The newest one, or null.
    static UI_ProductPopup* instance() { return _instance; }

    /// `image` is a sprite's name. The amount is shown with its sign.
    static UI_ProductPopup* Show(const std::string& image, int value);
    /// `value` is a key of the string table.
    static UI_ProductPopup* Show(const std::string& image, const std::string& value);

    void Describe(Fields& fields) override;
    void OnBack() override { Close(); }

    std::string SHOW_AUDIO_ID = "efx_ui_buy_get_05";
    int IMAGE_HEIGHT = 100;
    Ref<Sprite> UI_image;
    Ref<Label> UI_contents;

private:
    static UI_ProductPopup* Show(const std::string& image, int intValue, std::optional<std::string> stringValue);

    void Created() override;
    void Started() override;

    static inline Ref<UI_ProductPopup> _instance;

    std::string _image;
    int _intValue = 0;
    std::optional<std::string> _stringValue;
};

}  // namespace vantrel
