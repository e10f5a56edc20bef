// A widget that shows a texture, such as a captured screen or a video. Without one it draws nothing.
#pragma once

#include "engine/widgets/Widget.h"

namespace vantrel {

class Picture : public Widget {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<Texture> texture);

    std::string atlasName() const override;

protected:
    std::shared_ptr<Texture> Build(Mesh& mesh, float pixelsPerUnit) override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};  ///< The part of the texture that is shown.
};

}  // namespace vantrel
