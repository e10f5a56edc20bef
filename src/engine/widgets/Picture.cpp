/*
 * Draws the texture as one quad over the widget's rectangle, cut to `_uvRect`; setting a texture
 * marks the widget as changed.
 */
#include "engine/widgets/Picture.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture.h"
#include "engine/widgets/Rectangles.h"

namespace vantrel {

void Picture::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("texture", _texture);
    fields.Add("uvRect", _uvRect);
}

void Picture::setTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
    MarkChanged();
}

std::string Picture::atlasName() const {
    return _texture ? _texture->name : std::string();
}

std::shared_ptr<Texture> Picture::Build(Mesh& mesh, float) {
    // Without a texture the mesh gets no quad, and the null returned below goes with that.
    if (_texture) mesh.AddQuad(Corners(localRect()), Color(1), _uvRect);
    return _texture;
}

}  // namespace vantrel
