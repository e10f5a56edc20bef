#include "content/shapes/Assembly.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <stdexcept>

#include "content/shapes/Coat.h"
#include "content/shapes/LiveryMap.h"
#include "engine/assets/Fields.h"

namespace vantrel {

namespace {

/// Metres between one layer of paint and the next, at each detail level: enough for the depth buffer to tell them
/// apart.
constexpr std::array<float, Detail::LEVELS> LAYER_GAP{0.00035f, 0.001f, 0.004f};

/// A piece while it is being painted.
struct Work {
    Shape surface;  ///< Whole and bare, to cut markings from.
    Shape bare;     ///< What is left to see of it.
    Shape paint;    ///< For the right side.
    Shape letters;  ///< For both sides.
    int layers = 0;

    void Apply(const Matrix4& matrix) {
        for (Shape* shape : {&surface, &bare, &paint, &letters}) shape->Apply(matrix);
    }

    void Paint(const Marking& marking, Detail detail) {
        const float lift = LAYER_GAP[detail.level] * ++layers;
        if (!marking.text.empty()) {
            letters.Add(marking.LettersOn(surface).Tag(marking.coat).Inflate(lift));
            return;
        }
        const Stencil stencil = marking.ToStencil(detail);
        stencil.EraseFrom(bare);
        stencil.EraseFrom(paint);
        paint.Add(stencil.CutFrom(surface).Tag(marking.coat).Inflate(lift));
    }
};

/// A marking that the far level shows in its livery map, in the space that it is drawn in.
struct Layer {
    Stencil stencil;
    Coat coat;
    Matrix4 toSpace;

    bool Covers(const Vector3& position, const Vector3& normal) const {
        return stencil.Covers(MultiplyPoint(toSpace, position), glm::normalize(glm::mat3(toSpace) * normal));
    }
};

class Assembler {
public:
    Assembler(Detail detail, LiveryMap* livery)
        : _detail(detail), _livery(detail.level == Detail::LEVELS - 1 ? livery : nullptr) {}

    /// `livery` holds the markings of the assemblies that this one is a kit of.
    void Add(const Assembly& assembly, const Matrix4& placement, const std::vector<Marking>& livery) {
        std::vector<Marking> forKits = livery;
        forKits.insert(forKits.end(), assembly.livery.begin(), assembly.livery.end());
        for (const Assembly::Kit& kit : assembly.kits) {
            if (!kit.assembly) throw std::runtime_error("an entry of the kits names no kit");
            const Vector3 scale(kit.scale.z, kit.scale.y, kit.scale.x);
            const Matrix4 kitPlacement = glm::scale(glm::translate(placement, FromDrawing(kit.at)), scale);
            Add(*kit.assembly, kitPlacement, forKits);
        }
        for (const Piece& piece : assembly.pieces) {
            if (_detail.level > piece.upTo) continue;
            try {
                AddPiece(piece, placement, livery, assembly.livery);
            } catch (const std::runtime_error& error) {
                throw std::runtime_error("piece \"" + piece.name + "\": " + error.what());
            }
        }
    }

    Assembly::Mounts mounts;

private:
    void AddPiece(const Piece& piece, const Matrix4& placement, const std::vector<Marking>& outerLivery,
                  const std::vector<Marking>& ownLivery) {
        Work work{.surface = piece.Build(_detail).Tag(piece.coat)};
        work.bare = work.surface;
        std::vector<Layer> layers;
        const auto paint = [&](const std::vector<Marking>& livery, const Matrix4& space) {
            for (const Marking& marking : livery) {
                if (_livery && marking.text.empty() && marking.Covers(piece, {_detail.level - 1})) {
                    layers.push_back({marking.ToStencil(_detail), marking.coat, space});
                } else if (marking.Covers(piece, _detail)) {
                    work.Paint(marking, _detail);
                }
            }
        };
        // Each livery is drawn in the space of its own file.
        work.Apply(placement);
        paint(outerLivery, placement);
        work.Apply(glm::inverse(placement));
        paint(ownLivery, Matrix4(1));
        if (!layers.empty()) PaintLayers(work.bare, piece, layers);

        Shape& whole = work.bare;
        if (piece.coat != Coat::Glass) whole.Add(piece.BuildLining(_detail).Tag(Coat::Plastic));
        if (piece.side == Piece::Side::Left) whole.Scale({-1, 1, 1});
        if (piece.side == Piece::Side::Both && !piece.centred()) whole.Mirror();
        mounts[piece.mount].Add(whole.Add(work.paint.Mirror()).Add(work.letters).Apply(placement));
    }

    /// A later marking covers an earlier one. The painted half of a piece that is mirrored takes its paint along; a
    /// piece on the middle has its markings on both sides already.
    void PaintLayers(Shape& surface, const Piece& piece, const std::vector<Layer>& layers) const {
        const bool bothSides = piece.centred();
        _livery->Paint(surface, [&](const Vector3& position, const Vector3& normal) {
            const Vector3 mirror(-1, 1, 1);
            Coat shown = piece.coat;
            for (const Layer& layer : layers) {
                if (layer.Covers(position, normal) || (bothSides && layer.Covers(position * mirror, normal * mirror)))
                    shown = layer.coat;
            }
            return shown;
        });
    }

    Detail _detail;
    LiveryMap* _livery;
};

}  // namespace

void Assembly::Kit::Describe(Fields& fields) {
    fields.Add("kit", assembly);
    fields.Add("at", at);
    fields.Add("scale", scale);
}

void Assembly::Describe(Fields& fields) {
    fields.Add("kits", kits);
    fields.Add("pieces", pieces);
    fields.Add("livery", livery);
}

Assembly::Mounts Assembly::Build(Detail detail, LiveryMap* livery) const {
    Assembler assembler(detail, livery);
    assembler.Add(*this, Matrix4(1), {});
    return std::move(assembler.mounts);
}

}  // namespace vantrel
