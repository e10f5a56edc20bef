/*
 * Collects shapes into batches that agree in surface, kind, reach, detail and crowd, then cuts
 * each batch into chunks with a renderer apiece. `Place` copies a model's groups into world space
 * and adds them to the batch that `ShapeOf` finds or opens; the road calls `ShapeOf` directly.
 * `PaintSurfaces` and `AddRenderers` read what has been gathered so far, so they must come after
 * everything is added. The chunks of a batch share one material.
 */
#include "content/scenery/SceneryMeshes.h"

#include <cmath>
#include <numeric>
#include <span>

#include "content/scenery/Crowd.h"
#include "content/scenery/InParallel.h"
#include "content/shapes/ShapeMesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/math/Random.h"

namespace vantrel {
namespace {

using Kind = SceneryMeshes::Kind;

constexpr std::size_t MOST_TRIANGLES = 700;
constexpr std::size_t FEWEST_TRIANGLES = 140;  // Fewer are not worth a draw of their own.
constexpr float WIDEST_CHUNK = 220;
constexpr float THRIFTY_REACH = 0.55f;  // Share of its reach that a model keeps on the low settings.

/// Halves a batch across its longer side until each part is small enough to be a chunk.
class Chunker {
public:
    explicit Chunker(const Shape& shape) : _shape(shape), _renumbered(shape.vertices.size(), Shape::UNNUMBERED) {
        std::vector<int> triangles(shape.triangleCount());
        std::iota(triangles.begin(), triangles.end(), 0);
        if (!triangles.empty()) Split(triangles);
    }

    std::vector<std::shared_ptr<Mesh>> chunks;

private:
    // A triangle counts as being where its first corner is, so a chunk can reach a little past the
    // bounds that `Split` measures.
    const Vector3& PlaceOf(int triangle) const { return _shape.vertices[_shape.indices[3 * triangle]].position; }

    void Split(std::span<int> triangles) {
        Bounds bounds;
        for (const int triangle : triangles) bounds.Encapsulate(PlaceOf(triangle));
        const int axis = bounds.size().x > bounds.size().z ? 0 : 2;
        // A wide part is split until it has at most 280 triangles, so its halves still have at
        // least 140. Of 1000 triangles spread evenly, a part 100 m wide gives two chunks of 500,
        // and one 1000 m wide gives four of 250.
        const std::size_t most = bounds.size()[axis] > WIDEST_CHUNK ? 2 * FEWEST_TRIANGLES : MOST_TRIANGLES;
        if (triangles.size() <= most) return AddChunk(triangles);

        const std::size_t half = triangles.size() / 2;
        std::ranges::nth_element(triangles, triangles.begin() + half, {},
                                 [&](int triangle) { return PlaceOf(triangle)[axis]; });
        Split(triangles.first(half));
        Split(triangles.subspan(half));
    }

    void AddChunk(std::span<int> triangles) {
        // Splitting has mixed the numbers up; sorting brings back the order in which the triangles
        // were added.
        std::ranges::sort(triangles);
        chunks.push_back(ToMesh(_shape.Triangles(triangles, _renumbered)));
    }

    const Shape& _shape;
    std::vector<std::uint32_t> _renumbered;  ///< Shared by the chunks, which are each a small part of a large shape.
};

/// Paint lies under the road's shade. The land comes last, when most of it is hidden.
int SortingOrderOf(Kind kind) {
    switch (kind) {
        case Kind::Paint: return -2;
        case Kind::Land: return 1;

        default: return 0;
    }
}

}  // namespace

// The batches are in a deque, so a returned reference stays valid when later calls open new ones.
// Surfaces are told apart by address, and reaches by exact value.
Shape& SceneryMeshes::ShapeOf(const Surface& surface, Kind kind, float reach, bool fine, int crowd) {
    for (Batch& batch : _batches) {
        if (batch.surface == &surface && batch.kind == kind && batch.reach == reach && batch.fine == fine &&
            batch.crowd == crowd)
            return batch.shape;
    }
    return _batches.emplace_back(Batch{&surface, kind, reach, fine, crowd, {}}).shape;
}

int SceneryMeshes::CrowdAt(const Vector3& position) {
    // Rounding down keeps the squares on either side of zero apart: x = -10 falls in -1 and x = 10
    // in 0, where a plain cast would put both in 0.
    const std::pair square{static_cast<int>(std::floor(position.x / CROWD_SPAN)),
                           static_cast<int>(std::floor(position.z / CROWD_SPAN))};
    return _crowds.try_emplace(square, static_cast<int>(_crowds.size())).first->second;
}

void SceneryMeshes::Place(const SceneryModel& model, const Matrix4& toWorld, RandomGenerator& random) {
    const int tints = static_cast<int>(model.tints.size());
    const Color tint = tints > 0 ? model.tints[random.Range(0, tints)] : Color(1);
    // Drawn once for the whole model, like the tint, so that its groups agree. One more or one
    // fewer draw here would change whatever is placed later with the same generator.
    const int shuffle = random.Range(0, 1000);
    for (const SceneryModel::Group& group : model.groups()) {
        const Surface& surface = *group.surface;
        // Row and frame come from the remainder and the quotient of one number, so they vary
        // apart. With 4 rows and 8 frames, 437 gives row 1 and frame 5: a shift of 0.25 and a turn
        // of 0.625.
        const float shift = surface.shuffled ? static_cast<float>(shuffle % surface.rows) / surface.rows : 0;
        // Neighbours in a crowd start from different frames, so that they are not all alike when it turns.
        const int frame = (shuffle / surface.rows) % surface.frames;
        const float turn = static_cast<float>(frame) / static_cast<float>(surface.frames);
        Shape placed = group.shape;
        for (Shape::Vertex& vertex : placed.Apply(toWorld).vertices) {
            if (group.tinted) vertex.color *= tint;
            vertex.uv += Vector2(turn, shift);
        }
        const int crowd = surface.frames > 1 ? CrowdAt(MultiplyPoint(toWorld, Vector3(0))) : -1;
        ShapeOf(surface, Kind::Standing, group.reach, group.fine, crowd).Add(placed);
    }
    // Only the centre is transformed; the radius stays as the model gives it, whatever the scale.
    if (model.glow) _glows.push_back({MultiplyPoint(toWorld, model.glow->at), model.glow->radius, model.glow->color});
}

void SceneryMeshes::PaintSurfaces() const {
    std::vector<const Surface*> surfaces;
    for (const Batch& batch : _batches) {
        if (std::ranges::count(surfaces, batch.surface) == 0) surfaces.push_back(batch.surface);
    }
    InParallel(surfaces.size(), [&](std::size_t i) { surfaces[i]->texture(); });
}

void SceneryMeshes::AddRenderers(GameObject& parent, float haze) const {
    const bool thrifty = QualitySettings::GetQualityLevel() < QualitySettings::HIGHEST_LEVEL;
    Crowd* crowd = nullptr;
    for (const Batch& batch : _batches) {
        const bool isWireFence = batch.kind == Kind::Standing && batch.surface->blend == Blend::Alpha;
        // A wire fence is shaded over its whole area, for a few thin lines.
        if (thrifty && (isWireFence || batch.fine)) continue;
        const std::shared_ptr<Material> material = batch.surface->MakeMaterial(haze);
        material->depthOffset = batch.kind == Kind::Paint ? 1 : 0;
        if (batch.surface->frames > 1) {
            if (!crowd) crowd = &parent.AddComponent<Crowd>();
            crowd->Add(material, batch.surface->frames, batch.crowd);
        }
        // The loop holds a member of the temporary `Chunker`, which keeps the whole of it alive
        // until the loop ends.
        for (const std::shared_ptr<Mesh>& mesh : Chunker(batch.shape).chunks) {
            auto& renderer = GameObject::Create("Chunk", &parent.transform()).AddComponent<MeshRenderer>();
            renderer.mesh = mesh;
            renderer.setSharedMaterial(material);
            // A reach of 0 stays 0 when multiplied, so what is drawn at any distance still is on
            // the low settings.
            renderer.drawDistance = batch.reach * (thrifty && batch.kind == Kind::Standing ? THRIFTY_REACH : 1);
            renderer.backdrop = batch.reach == 0;
            renderer.sortingOrder = SortingOrderOf(batch.kind);
        }
    }
}

}  // namespace vantrel
