/*
 * Makes materials in two ways, from a resource node or as a flat preset, and lists their fields
 * for reading. Both ways return a new object at each call, so a change to one result does not
 * reach another.
 */
#include "engine/graphics/Material.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Texture.h"

namespace vantrel {

std::shared_ptr<Material> Material::Load(const std::string& path) {
    const Node* node = Resources::FindNode(path);
    if (!node) return nullptr;
    auto material = std::make_shared<Material>();
    // Without a slash rfind gives npos, which wraps to 0 when 1 is added, so the whole path
    // becomes the name.
    material->name = path.substr(path.rfind('/') + 1);
    Read(*material, *node);
    return material;
}

std::shared_ptr<Material> Material::Flat(std::shared_ptr<Texture> texture) {
    auto material = std::make_shared<Material>();
    material->shader = Shader::Unlit;
    material->blend = Blend::Alpha;
    material->mainTexture = std::move(texture);
    material->fog = 0;
    material->doubleSided = true;
    // With no depth test, the painting order alone decides what covers what.
    material->depthTest = false;
    return material;
}

void Material::Describe(Fields& fields) {
    // A field missing from this list is out of reach for whatever works through Fields.
    fields.Add("name", name);
    fields.Add("shader", shader);
    fields.Add("blend", blend);
    fields.Add("color", color);
    fields.Add("mainTexture", mainTexture);
    fields.Add("textureScale", textureScale);
    fields.Add("textureOffset", textureOffset);
    fields.Add("emission", emission);
    fields.Add("emissionTexture", emissionTexture);
    fields.Add("smoothness", smoothness);
    fields.Add("specular", specular);
    fields.Add("reflection", reflection);
    fields.Add("metallic", metallic);
    fields.Add("cutoff", cutoff);
    fields.Add("fog", fog);
    fields.Add("depthOffset", depthOffset);
    fields.Add("doubleSided", doubleSided);
    fields.Add("depthTest", depthTest);
}

}  // namespace vantrel
