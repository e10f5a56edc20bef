/*
 * Looks a style up by name in the shared asset and reads it into a new object at each call, so
 * what one caller changes in its style reaches no other.
 */
#include "engine/widgets/TextStyle.h"

#include "engine/assets/Fields.h"

namespace vantrel {

std::shared_ptr<TextStyle> TextStyle::Load(const std::string& name) {
    const Node* entry = Resources::LoadNode(ASSET_PATH).Find(name);
    return entry ? std::make_shared<TextStyle>(ReadAs<TextStyle>(*entry)) : nullptr;
}

void TextStyle::Describe(Fields& fields) {
    fields.Add("font", font);
    fields.Add("fontSize", fontSize);
    fields.Add("weight", weight);
    fields.Add("italic", italic);
    fields.Add("letterSpacing", letterSpacing);
    fields.Add("lineSpacing", lineSpacing);
    fields.Add("effect", effect);
}

}  // namespace vantrel
