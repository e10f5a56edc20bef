// A short text that closes itself. The back button does not reach it.
#pragma once

#include "foundation/ui/UI.h"

namespace vantrel {

class Label;
class Sprite;

class UI_Toast final : public UI {
public:
    static constexpr float DEFAULT_AUTO_CLOSE_TIME = 3;  ///< Seconds.

    /// `contents` is a key of the string table.
    static UI_Toast* Show(Parent parent, const std::string& contents);

    void Describe(Fields& fields) override;
    void OnBack() { Close(); }

    float FRAME_WIDTH_SPACE = 0;  ///< Margins around the text, on each side.
    float FRAME_HEIGHT_SPACE = 0;
    Ref<Sprite> UI_frame;
    Ref<Label> UI_contents;

private:
    void Started() override;
};

}  // namespace vantrel
