/*
 * Paints crowns by stamping many small opaque discs, the leaves, into an image. PaintOn does the
 * lumps first and then the boughs from the bottom up, and since each leaf overwrites what lies
 * beneath it, that order decides what seems nearer. LeafPainter works in shares of the picture and
 * turns them into pixels only in PaintLeaf.
 */
#include "content/scenery/Foliage.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"

namespace vantrel {
namespace {

class LeafPainter {
public:
    LeafPainter(const Foliage& foliage, Image& image) : _foliage(foliage), _image(image) {}

    /// A lump is made of tufts. Both are light on top and dark beneath.
    void PaintLump(const Vector2& centre, float radius) {
        constexpr int TUFTS = 26;
        constexpr float TUFT_SIZE = 0.3f;
        const float tuftRadius = radius * TUFT_SIZE;
        // The count follows the tuft's area measured in leaves, so finer leaves cover as well as
        // coarse ones. A lump of radius 0.2 with leaves of 0.012 has tufts of 0.06, five leaves in
        // radius, which makes 37 + 4 = 41 leaves each. The leaf's radius must be above 0.
        const int leaves = static_cast<int>(1.5f * std::pow(tuftRadius / _foliage.leaf, 2.0f)) + 4;
        for (int tuft = 0; tuft < TUFTS; ++tuft) {
            const Vector2 inLump = InDisc();
            // Tufts may stick out by half their radius, which breaks up the lump's round edge.
            const Vector2 tuftCentre = centre + inLump * (radius - tuftRadius / 2);
            for (int leaf = 0; leaf < leaves; ++leaf) {
                const Vector2 inTuft = InDisc();
                // y grows downward, so smaller values are lighter. In a lump centred at 0.5 this
                // runs from 0.96 at the very top to 0 at the very bottom.
                const float light = 0.68f - 0.4f * centre.y - 0.26f * inLump.y - 0.22f * inTuft.y;
                PaintLeaf(tuftCentre + inTuft * tuftRadius, light);
            }
        }
    }

    /// Branches droop from the trunk to all sides, and lighten toward their tips.
    void PaintBough(float top) {
        constexpr int BRANCHES = 9;
        constexpr float SPREAD = 0.46f;
        for (int branch = 0; branch < BRANCHES; ++branch) {
            // The first two branches go fully left and right, so that each tier reaches both sides
            // of the triangle; the others fall at random between them.
            const float sideways = branch < 2 ? branch * 2.0f - 1 : _random.Range(-0.8f, 0.8f);
            const float reach = SPREAD * top * _random.Range(0.8f, 1.05f) + 0.012f;
            const float droop = (0.03f + 0.07f * top) * _random.Range(0.7f, 1.3f);
            const int leaves = static_cast<int>(5 * reach / _foliage.leaf) + 6;
            for (int leaf = 0; leaf < leaves; ++leaf) {
                const float along = static_cast<float>(leaf) / static_cast<float>(leaves);
                const float hang = _random.Range(0.0f, 1.0f);
                const Vector2 at(0.5f + sideways * reach * along + _random.Range(-0.012f, 0.012f),
                                 top + droop * along * (2 - along) + hang * 0.05f * (1.1f - along));
                PaintLeaf(at, 0.3f + 0.55f * along - 0.4f * hang - 0.1f * top);
            }
        }
    }

private:
    Vector2 InDisc() {
        const float angle = _random.Range(0.0f, 2 * PI);
        // The square root spreads the points evenly over the disc; without it they would crowd at
        // the centre.
        return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(_random.Range(0.0f, 1.0f));
    }

    void PaintLeaf(const Vector2& at, float light) {
        const Pixel color =
            Pixel::From(glm::mix(_foliage.dark, _foliage.light, Clamp01(light + _random.Range(-0.1f, 0.1f))));
        const Vector2 centre = at * Vector2(_image.width(), _image.height());
        // Scaled by the width alone, so leaves stay round in a picture that is not square.
        const float radius = _foliage.leaf * static_cast<float>(_image.width()) * _random.Range(0.7f, 1.3f);
        // Clipped to the picture. For a leaf wholly outside, first passes last and nothing is
        // painted.
        const Vector2Int first = glm::max(Vector2Int(centre - radius), 0);
        const Vector2Int last = glm::min(Vector2Int(centre + radius), {_image.width() - 1, _image.height() - 1});
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                if (LengthSquared(Vector2(x, y) - centre) < radius * radius) _image.at(x, y) = color;
            }
        }
    }

    const Foliage& _foliage;
    Image& _image;
    RandomGenerator _random;
};

}  // namespace

void Foliage::Describe(Fields& fields) {
    fields.Add("lumps", lumps);
    fields.Add("boughs", boughs);
    fields.Add("leaf", leaf);
    fields.Add("dark", dark);
    fields.Add("light", light);
}

void Foliage::PaintOn(Image& image) const {
    constexpr float HIGHEST_BOUGH = 0.02f;
    constexpr float LOWEST_BOUGH = 0.8f;
    LeafPainter painter(*this, image);
    for (const Vector3& lump : lumps) painter.PaintLump(Vector2(lump), lump.z);
    for (int i = 0; i < boughs; ++i) {
        // Four boughs start at 0.605, 0.41, 0.215 and 0.02, so each upper tier overlaps the one
        // below.
        painter.PaintBough(glm::mix(LOWEST_BOUGH, HIGHEST_BOUGH, (i + 1.0f) / static_cast<float>(boughs)));
    }
}

}  // namespace vantrel
