/*
 * Grows the rider's skin round a posed skeleton and binds it to the bones. Each limb's rings
 * become rows of points, which are lofted into a surface, given texture coordinates and bone
 * weights, and reflected if the limb belongs to one side. The vertices and weights of all limbs
 * collect in one `Skin`, in step with each other, and then become a mesh with a bind pose for each
 * bone.
 */
#include "content/rider/RiderBody.h"

#include <glm/matrix.hpp>

#include "content/shapes/Curves.h"
#include "content/shapes/Occlusion.h"
#include "content/shapes/Piece.h"
#include "content/shapes/ShapeMesh.h"
#include "content/shapes/Shapes.h"
#include "engine/assets/Fields.h"

namespace vantrel {

namespace {

/// A row of the skin: a ring, or one of the several that a joint's ring fans out into.
struct Row {
    int ring;
    float share;  ///< Of the ring's second bone.
};

/// Close up, a joint's ring fans out, so that a bent knee or elbow stays round.
std::vector<Row> RowsOf(const RiderBody::Limb& limb, Detail detail) {
    std::vector<Row> rows;
    for (int i = 0; i < std::ssize(limb.rings); ++i) {
        const RiderBody::Ring& ring = limb.rings[i];
        if (detail.level < ring.from || detail.level > ring.upTo) continue;
        if (ring.joint && detail.level == 0) {
            // The shares run from mostly `blend` to mostly `bone`, which is the order of the rows
            // along the limb.
            for (const float share : {0.8f, 0.5f, 0.2f}) rows.push_back({i, share});
        } else {
            rows.push_back({i, ring.blend.index < 0 ? 0 : 0.5f});
        }
    }
    return rows;
}

/// Leathers are a little squarer than an ellipse.
float Squared(float share) {
    // An exponent below 1 leaves 0 and 1 alone but pushes out what lies between: 0.707, at 45
    // degrees, becomes about 0.737. The power is taken of the absolute value, as a negative base
    // would give no number.
    constexpr float SQUARENESS = 0.88f;
    return std::copysign(std::pow(std::abs(share), SQUARENESS), share);
}

std::vector<Vector3> PointsOf(const RiderBody::Ring& ring, float share, const Skeleton& pose, int sides) {
    constexpr float FAN_LENGTH = 0.04f;
    const int bone = ring.bone.index;
    const bool isLeg = bone >= Bones::BIP_R_THIGH && bone <= Bones::BIP_R_TOE0;
    // The sign that turns the bone's z axis to the rider's right, which differs between the leg
    // and the other bones.
    const float right = isLeg ? 1 : -1;
    // A ring without a second bone has the index -1, which becomes 0 to stay in range. Its share
    // is 0, so that bone has no effect; a joint ring must therefore name its `blend`.
    const Quaternion frame = Nlerp(pose[bone].rotation, pose[std::max(ring.blend.index, 0)].rotation, share);
    // Bones run along their negative x axis.
    const Vector3 centre = pose[bone].position + pose[bone].rotation * Vector3(-ring.at * CENTIMETRE, 0, 0);
    // Spreads a joint's three rows by 12 mm, 0 and -12 mm along x.
    const float fan = ring.joint ? (share - 0.5f) * FAN_LENGTH : 0;

    std::vector<Vector3> points;
    for (const Vector2& turn : Curves::Arc(1, 0, 360, sides)) {
        const Vector2 place = (Vector2(Squared(turn.y), Squared(turn.x)) * ring.size + ring.shift) * CENTIMETRE;
        points.push_back(centre + frame * Vector3(fan, place.y, place.x * right));
    }
    // The full circle ends on the point where it began, and the loft closes the ring itself.
    points.pop_back();
    return points;
}

/// The skin as it grows, with the bones that move each vertex.
struct Skin {
    Shape shape;
    std::vector<BoneWeight> weights;

    void Add(const RiderBody::Limb& limb, const Skeleton& pose, Detail detail) {
        const int sides = limb.sides[detail.level];
        if (sides == 0) return;
        const std::vector<Row> rows = RowsOf(limb, detail);
        Shapes::Rows points;
        for (const Row& row : rows) points.push_back(PointsOf(limb.rings[row.ring], row.share, pose, sides));

        Shape part = Shapes::Loft(points, true);
        for (std::size_t i = 0; i < part.vertices.size(); ++i) {
            // A lofted row has one vertex more than it has sides, for the texture's seam: with 8
            // sides, vertices 0 to 8 are row 0 and vertex 9 starts row 1.
            const auto& [index, share] = rows[i / (sides + 1)];
            const RiderBody::Ring& ring = limb.rings[index];
            // Counts by the limb's rings and not by the rows in use, so the texture lies alike at
            // every detail level. In a limb of five rings, a joint at index 2 gets 0.425, 0.5 and
            // 0.575. A limb needs at least two rings for the division.
            part.vertices[i].uv.y = (index + (ring.joint ? 0.5f - share : 0)) / (limb.rings.size() - 1);
            const auto bone = static_cast<std::uint8_t>(ring.bone.index);
            const auto blend = static_cast<std::uint8_t>(std::max(ring.blend.index, 0));
            weights.push_back({{bone, blend}, {1 - share, share}});
        }
        shape.Add(part.FaceAwayFrom(part.bounds().center()).MapInto(limb.area.min(), limb.area.size()));
        if (limb.paired()) AddReflection(part);
    }

    /// Of the part that was added last.
    void AddReflection(Shape part) {
        // Takes the newest vertices from the end of the shape, so it must run before anything else
        // is added.
        for (std::size_t i = shape.vertices.size() - part.vertices.size(); i < shape.vertices.size(); ++i) {
            // A copy, since adding to `weights` may move its elements.
            BoneWeight weight = weights[i];
            for (std::uint8_t& bone : weight.bones) bone = static_cast<std::uint8_t>(Skeleton::OppositeOf(bone));
            weights.push_back(weight);
        }
        shape.Add(part.Scale({-1, 1, 1}));
    }
};

}  // namespace

void RiderBody::BoneName::Read(const Node& node) {
    // Counts in the member itself, so it already holds the right bone on return.
    for (index = 0; index < Bones::BIP_SIZE; ++index) {
        if ("Bip " + node.text() == Skeleton::NameOf(index)) return;
    }
    node.Fail("there is no bone of that name");
}

void RiderBody::Ring::Describe(Fields& fields) {
    fields.Add("bone", bone);
    fields.Add("blend", blend);
    fields.Add("joint", joint);
    fields.Add("at", at);
    fields.Add("size", size);
    fields.Add("shift", shift);
    fields.Add("from", from);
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
    Skin skin;
    for (const Limb& limb : limbs) skin.Add(limb, pose, detail);
    // The two finest levels alone get the darkening of creases.
    if (detail.level < 2) {
        Occlusion occlusion(skin.shape.bounds(), SHADE_CELL);
        occlusion.Add(skin.shape);
        occlusion.Shade(skin.shape, SHADE_STRENGTH);
    }

    std::shared_ptr<Mesh> mesh = ToMesh(skin.shape);
    mesh->boneWeights = std::move(skin.weights);
    for (int bone = 0; bone < Bones::BIP_SIZE; ++bone) {
        // Undoes the bone's placement in the modelling pose, so the mesh keeps its shape when the
        // bones stand in that pose.
        mesh->bindPoses.push_back(glm::inverse(Compose(pose[bone].position, pose[bone].rotation)));
    }
    return mesh;
}

}  // namespace vantrel
