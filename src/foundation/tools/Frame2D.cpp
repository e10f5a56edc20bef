/*
 * Stores brightness as the material's colour, so Created starts it at 0 and setTexture raises it
 * to 1.
 */
#include "foundation/tools/Frame2D.h"

#include "engine/assets/Fields.h"

namespace vantrel {

void Frame2D::Describe(Fields& fields) {
    fields.Add("material", material);
}

void Frame2D::setTexture(std::shared_ptr<Texture> texture) {
    material->mainTexture = std::move(texture);
    setBright(1);
}

void Frame2D::Created() {
    setBright(0);
}

}  // namespace vantrel
