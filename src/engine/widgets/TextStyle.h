// A named look of text. The styles are the entries of "Kit/TextStyles".
#pragma once

#include <memory>
#include <string>

#include "engine/widgets/TextLayout.h"

namespace vantrel {

class Fields;

struct TextStyle {
    static constexpr const char* ASSET_PATH = "Kit/TextStyles";

    /// Null when there is no style of that name.
    static std::shared_ptr<TextStyle> Load(const std::string& name);
    void Describe(Fields& fields);

    std::string font = "Roboto";
    float fontSize = 24;
    int weight = 400;
    bool italic = false;
    float letterSpacing = 0;
    float lineSpacing = 0;
    TextEffect effect = TextEffect::None;
};

}  // namespace vantrel
