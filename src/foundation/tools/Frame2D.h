// A picture frame over a material: black until it is given a texture.
#pragma once

#include <memory>

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Frame2D final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<Texture>& texture() const { return material->mainTexture; }
    /// Also makes the colour white.
    void setTexture(std::shared_ptr<Texture> texture);

    const Color& color() const { return material->color; }
    void setColor(const Color& color) { material->color = color; }

    float bright() const { return color().r; }
    void setBright(float bright) { setColor({bright, bright, bright, 1}); }

    std::shared_ptr<Material> material = std::make_shared<Material>();

private:
    void Created() override;
};

}  // namespace vantrel
