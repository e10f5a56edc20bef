/*
 * Replaces many small renderers by a few merged ones to save draw calls. Combine first sorts the
 * renderers below the root into groups with equal keys, then Merge bakes each group into one mesh
 * on a new child. The grouping is complete before the first merge, so neither the new children nor
 * the renderers switched off can disturb it.
 */
#include "engine/graphics/StaticBatch.h"

#include <glm/matrix.hpp>
#include <map>
#include <tuple>

#include "engine/assets/Fields.h"
#include "engine/graphics/MeshRenderer.h"

namespace vantrel {
namespace {

using Group = std::vector<MeshRenderer*>;

/// Renderers merge when they lie in one square and would be drawn alike.
auto KeyOf(const MeshRenderer& renderer, float cellSize) {
    // With a cell size of 120, a centre at x 130 and z -10 falls in cell 1, -1. Height is left out
    // of the key, so things above each other can merge.
    const Vector3 cell = glm::floor(renderer.bounds().center() / cellSize);
    return std::tuple(renderer.sharedMaterial().get(), renderer.gameObject().layer(), renderer.sortingOrder,
                      renderer.drawDistance, renderer.backdrop, cell.x, cell.z);
}

/// In the order of the tree, so that the result never depends on addresses.
std::vector<Group> GroupRenderers(const GameObject& root, float cellSize) {
    std::vector<Group> groups;
    std::map<decltype(KeyOf(std::declval<MeshRenderer&>(), 0)), std::size_t> groupOfKey;
    for (Renderer* shown : Renderer::ShownBelow(root)) {
        auto* renderer = dynamic_cast<MeshRenderer*>(shown);
        if (!renderer || renderer->bounds().isEmpty() || renderer->clip) continue;
        // The map holds an index into `groups`, which stays valid when that vector grows; a new
        // key gets the index of the group added next.
        const auto [entry, added] = groupOfKey.try_emplace(KeyOf(*renderer, cellSize), groups.size());
        if (added) groups.emplace_back();
        groups[entry->second].push_back(renderer);
    }
    return groups;
}

void Merge(const Group& group, GameObject& root) {
    // Parts go from their own space to the world and then into the root's, since the batch hangs
    // below the root.
    const Matrix4 worldToRoot = glm::inverse(root.transform().localToWorld());
    auto mesh = std::make_shared<Mesh>();
    for (MeshRenderer* part : group) {
        mesh->Append(*part->mesh, worldToRoot * part->transform().localToWorld());
        // Switched off so that the part is not drawn a second time beside the batch.
        part->setEnabled(false);
    }

    const MeshRenderer& first = *group.front();
    GameObject& batch = GameObject::Create("Static Batch", &root.transform());
    batch.setLayer(first.gameObject().layer());
    auto& merged = batch.AddComponent<MeshRenderer>();
    merged.mesh = std::move(mesh);
    // The key made these settings equal across the group, so the first part speaks for all.
    merged.setSharedMaterial(first.sharedMaterial());
    merged.sortingOrder = first.sortingOrder;
    merged.drawDistance = first.drawDistance;
    merged.backdrop = first.backdrop;
}

}  // namespace

void StaticBatch::Combine(GameObject& root, float cellSize) {
    for (const Group& group : GroupRenderers(root, cellSize)) {
        if (group.size() > 1) Merge(group, root);
    }
}

void StaticBatch::Describe(Fields& fields) {
    fields.Add("cellSize", cellSize);
}

void StaticBatch::Started() {
    Combine(gameObject(), cellSize);
}

}  // namespace vantrel
