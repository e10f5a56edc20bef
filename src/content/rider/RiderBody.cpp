#include "content/rider/RiderBody.h"

#include <glm/matrix.hpp>

#include "content/shapes/Curves.h"
#include "content/shapes/Occlusion.h"
#include "content/shapes/ShapeMesh.h"
#include "content/shapes/Shapes.h"
#include "engine/assets/Fields.h"

namespace vantrel {

namespace {

constexpr float CENTIMETRE = 0.01f;

/// A vertex's tag holds its two bones.
int TagOf(int bone, int blend) {
    return bone * Bones::BIP_SIZE + blend;
}

BoneWeight WeightOf(int tag) {
    const auto bone = static_cast<std::uint8_t>(tag / Bones::BIP_SIZE);
    const auto blend = static_cast<std::uint8_t>(tag % Bones::BIP_SIZE);
    if (bone == blend) return {{bone}, {1}};
    return {{bone, blend}, {0.5f, 0.5f}};
}

std::vector<Vector3> PointsOf(const RiderBody::Ring& ring, const Skeleton& pose, int sides) {
    // Leathers are a little squarer than an ellipse.
    constexpr float SQUARENESS = 0.88f;
    const int bone = ring.bone.index;
    const bool isLeg = bone >= Bones::BIP_R_THIGH && bone <= Bones::BIP_R_TOE0;
    const float right = isLeg ? 1 : -1;
    const Vector3 centre = pose[bone].position + pose[bone].rotation * Vector3(-ring.at * CENTIMETRE, 0, 0);
    const Quaternion frame =
        Nlerp(pose[bone].rotation, pose[std::max(ring.blend.index, 0)].rotation, ring.blend.index < 0 ? 0 : 0.5f);

    std::vector<Vector3> points;
    for (const Vector2& turn : Curves::Arc(1, 0, 360, sides)) {
        const Vector2 squared =
            glm::sign(turn) * Vector2(std::pow(std::abs(turn.x), SQUARENESS), std::pow(std::abs(turn.y), SQUARENESS));
        const Vector2 place = (Vector2(squared.y, squared.x) * ring.size + ring.shift) * CENTIMETRE;
        points.push_back(centre + frame * Vector3(0, place.y, place.x * right));
    }
    points.pop_back();
    return points;
}

Shape ShapeOf(const RiderBody::Limb& limb, const Skeleton& pose, Detail detail) {
    const int sides = limb.sides[detail.level];
    if (sides == 0) return {};
    Shapes::Rows rows;
    std::vector<int> used;
    for (std::size_t i = 0; i < limb.rings.size(); ++i) {
        if (detail.level > limb.rings[i].upTo) continue;
        rows.push_back(PointsOf(limb.rings[i], pose, sides));
        used.push_back(static_cast<int>(i));
    }
    Shape shape = Shapes::Loft(rows, true);
    for (std::size_t i = 0; i < shape.vertices.size(); ++i) {
        const int index = used[i / (sides + 1)];
        const RiderBody::Ring& ring = limb.rings[index];
        shape.vertices[i].uv.y = static_cast<float>(index) / (limb.rings.size() - 1);
        shape.vertices[i].tag = TagOf(ring.bone.index, ring.blend.index < 0 ? ring.bone.index : ring.blend.index);
    }
    shape.FaceAwayFrom(shape.bounds().center()).MapInto(limb.area.min(), limb.area.size());
    if (!limb.paired()) return shape;

    Shape left = shape;
    for (Shape::Vertex& vertex : left.Scale({-1, 1, 1}).vertices) {
        vertex.tag = TagOf(Skeleton::OppositeOf(vertex.tag / Bones::BIP_SIZE),
                           Skeleton::OppositeOf(vertex.tag % Bones::BIP_SIZE));
    }
    return shape.Add(left);
}

}  // namespace

void RiderBody::BoneName::Read(const Node& node) {
    for (index = 0; index < Bones::BIP_SIZE; ++index) {
        if ("Bip " + node.text() == Skeleton::NameOf(index)) return;
    }
    node.Fail("there is no bone of that name");
}

void RiderBody::Ring::Describe(Fields& fields) {
    fields.Add("bone", bone);
    fields.Add("blend", blend);
    fields.Add("at", at);
    fields.Add("size", size);
    fields.Add("shift", shift);
    fields.Add("upTo", upTo);
}

void RiderBody::Limb::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("area", area);
    fields.Add("sides", sides);
    fields.Add("rings", rings);
}

const RiderBody& RiderBody::instance() {
    static const auto body = ReadAs<RiderBody>(Resources::LoadNode("Models/Rider/Body"));
    return body;
}

void RiderBody::Describe(Fields& fields) {
    fields.Add("limbs", limbs);
}

std::shared_ptr<Mesh> RiderBody::BuildMesh(const Skeleton& pose, Detail detail) const {
    constexpr float SHADE_CELL = 0.022f, SHADE_STRENGTH = 0.45f;
    Shape skin;
    for (const Limb& limb : limbs) skin.Add(ShapeOf(limb, pose, detail));
    if (detail.level < 2) {
        Occlusion occlusion(skin.bounds(), SHADE_CELL);
        occlusion.Add(skin);
        occlusion.Shade(skin, SHADE_STRENGTH);
    }

    std::shared_ptr<Mesh> mesh = ToMesh(skin);
    for (const Shape::Vertex& vertex : skin.vertices) mesh->boneWeights.push_back(WeightOf(vertex.tag));
    for (int bone = 0; bone < Bones::BIP_SIZE; ++bone) {
        mesh->bindPoses.push_back(glm::inverse(Compose(pose[bone].position, pose[bone].rotation)));
    }
    return mesh;
}

}  // namespace vantrel
