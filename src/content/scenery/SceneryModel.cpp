/*
 * Turns a model's list of parts into groups of shapes ready to draw. `groups` passes each part to
 * `AddPart`, which takes its shape from `PartShapes` or from another model, and `AddShape`
 * colours, places, copies and mirrors it. The groups, and the footprint measured from them, are
 * kept in mutable members, so later changes to the parts are not seen. For the same reason, the
 * first call must not come from two threads at once.
 */
#include "content/scenery/SceneryModel.h"

#include "content/scenery/Faces.h"
#include "content/scenery/PartShapes.h"

namespace vantrel {
namespace {

constexpr float HEADROOM = 4.5f;  // What is higher takes no ground.

/// The shorter of two reaches, where 0 is the longest of all.
float Shorter(float one, float other) {
    // 0 with 80 gives 80, 50 with 80 gives 50, and 0 with 0 stays 0.
    return one > 0 && other > 0 ? std::min(one, other) : std::max(one, other);
}

void Colour(Shape& shape, const SceneryModel::Part& part) {
    const Bounds bounds = shape.bounds();
    for (Shape::Vertex& vertex : shape.vertices) {
        // With a `foot` of 0.6, a vertex halfway up gets 0.8. The least height of 0.01 avoids
        // dividing by zero for a flat part.
        const float height = (vertex.position.y - bounds.min.y) / std::max(bounds.size().y, 0.01f);
        vertex.color *= Faces::Shaded(part.color, glm::mix(part.foot, 1.0f, height));
    }
}

}  // namespace

void SceneryModel::Part::Describe(Fields& fields) {
    fields.Add("box", box);
    fields.Add("taper", taper);
    fields.Add("ends", ends);
    fields.Add("closed", closed);
    fields.Add("lathe", lathe);
    fields.Add("rough", rough);
    fields.Add("beam", beam);
    fields.Add("thick", thick);
    fields.Add("tip", tip);
    fields.Add("sides", sides);
    fields.Add("arch", arch);
    fields.Add("rise", rise);
    fields.Add("card", card);
    fields.Add("frond", frond);
    fields.Add("row", row);
    fields.Add("use", use);
    fields.Add("surface", surface);
    fields.Add("color", color);
    fields.Add("tinted", tinted);
    fields.Add("foot", foot);
    fields.Add("at", at);
    fields.Add("turn", turn);
    fields.Add("scale", scale);
    fields.Add("count", count);
    fields.Add("step", step);
    fields.Add("spin", spin);
    fields.Add("mirror", mirror);
    fields.Add("reach", reach);
    fields.Add("fine", fine);
}

void LampGlow::Describe(Fields& fields) {
    fields.Add("at", at);
    fields.Add("radius", radius);
    fields.Add("color", color);
}

void SceneryModel::Describe(Fields& fields) {
    fields.Add("parts", parts);
    fields.Add("tints", tints);
    fields.Add("scales", scales);
    fields.Add("reach", reach);
    fields.Add("plot", plot);
    fields.Add("wild", wild);
    fields.Add("floats", floats);
    fields.Add("glow", glow);
}

const std::vector<SceneryModel::Group>& SceneryModel::groups() const {
    if (_groups.empty()) {
        for (const Part& part : parts) AddPart(part);
    }
    return _groups;
}

// A model must not use itself, even through others, as its groups would be asked for while they
// are being built.
void SceneryModel::AddPart(const Part& part) const {
    if (part.use) {
        for (const Group& group : part.use->groups()) AddShape(part, group);
        return;
    }
    AddShape(part, {&*part.surface, part.tinted, 0, false, PartShapes::Body(part)});
    // The ends take the model's tint even if the part does not.
    if (part.box && part.ends) AddShape(part, {&*part.ends, true, 0, false, PartShapes::Ends(part)});
}

void SceneryModel::AddShape(const Part& part, Group group) const {
    Shape one = std::move(group.shape);
    // Done before the part is turned, so the light runs up the part's own height.
    Colour(one, part);
    one.Apply(Compose(part.at, part.turn, part.scale));

    group.reach = Shorter(reach, Shorter(part.reach, group.reach));
    group.fine = group.fine || part.fine;
    group.shape = {};
    for (int copy = 0; copy < part.count; ++copy) {
        const auto times = static_cast<float>(copy);
        // Moved first, then turned about the model's axis: a part at x = 2 with no step, a count
        // of 4 and a spin of 90 makes a ring of radius 2.
        group.shape.Add(Shape(one).Move(part.step * times).Turn(part.spin * times, {0, 1, 0}));
    }
    if (part.mirror) group.shape.Mirror();
    _groups.push_back(std::move(group));
}

Rect SceneryModel::footprint() const {
    if (plot) return {-plot->x / 2, -plot->y / 2, plot->x, plot->y};
    if (_footprint) return *_footprint;
    // Starts as a point at the origin, so the measured footprint contains it, and a model wholly
    // above the headroom takes no area.
    Bounds low{Vector3(0), Vector3(0)};
    for (const Group& group : groups()) {
        for (const Shape::Vertex& vertex : group.shape.vertices) {
            if (vertex.position.y < HEADROOM) low.Encapsulate(vertex.position);
        }
    }
    return _footprint.emplace(Rect{low.min.x, low.min.z, low.size().x, low.size().z});
}

}  // namespace vantrel
