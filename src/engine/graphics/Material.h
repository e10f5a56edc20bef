// How a surface looks. Its base colour is `color` × `mainTexture` × the vertex colour. A change shows in the next
// frame on every renderer that shares the material.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace vantrel {

class Fields;
class Texture;

/// How a surface answers light, from the cheapest to the dearest.
enum class Shader {
    Unlit,   ///< The base colour as it is.
    Lit,     ///< Matte: sun and ambient light, worked out at the vertices.
    Glossy,  ///< Lit at every pixel, with a highlight and a reflection of the sky.
};

/// How a surface covers what lies behind it.
enum class Blend {
    Opaque,    ///< On a glossy surface the vertex alpha scales the shine, so one mesh can hold paint and rubber.
    Cutout,    ///< Opaque, with holes where alpha is below `cutoff`: foliage, fences.
    Alpha,     ///< See-through: glass, shadows, dust, widgets.
    Additive,  ///< Adds light: flames, glows.
};

class Material {
public:
    /// Reads the material file at a resource path, and names it after the path's last step. Null when there is none.
    static std::shared_ptr<Material> Load(const std::string& path);
    /// Unlit, see-through, two-sided, and deaf to depth and fog: drawn purely in the order given.
    static std::shared_ptr<Material> Flat(std::shared_ptr<Texture> texture = nullptr);

    void Describe(Fields& fields);
    bool transparent() const { return blend == Blend::Alpha || blend == Blend::Additive; }

    std::string name;
    Shader shader = Shader::Lit;
    Blend blend = Blend::Opaque;

    Color color{1, 1, 1, 1};
    std::shared_ptr<Texture> mainTexture;
    Vector2 textureScale{1, 1};
    Vector2 textureOffset{0, 0};

    Color emission{0, 0, 0, 1};                ///< Light of its own, added after lighting.
    std::shared_ptr<Texture> emissionTexture;  ///< Multiplies `emission`: lit windows.

    float smoothness = 0.7f;  ///< Glossy: 0 a broad sheen (leather) .. 1 a sharp highlight and mirror (paint).
    float specular = 0.6f;    ///< Glossy: strength of the sun's highlight, 0..1.
    float reflection = 0.1f;  ///< Glossy: share of sky seen head-on, 0..1. It grows toward the rim.
    float metallic = 0;       ///< Glossy: 1 tints the shine with the base colour and drops most matte light.

    float cutoff = 0.4f;       ///< Cutout: the least alpha that is drawn.
    float fog = 1;             ///< The most that fog covers, 0..1. Lower it for a skyline.
    int depthOffset = 0;       ///< 1, 2, 3…: lies on top of surfaces with a lower number in the same plane.
    bool doubleSided = false;  ///< The back is drawn too, lit like the front.
    bool depthTest = true;     ///< False draws over whatever is nearer.
};

}  // namespace vantrel
