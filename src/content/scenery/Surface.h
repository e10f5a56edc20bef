#pragma once

// What scenery is faced with: the recipe of a texture, and how it is laid on and drawn. The texture is an SVG picture
// with stamps strewn over it, then foliage, then grain. All scenery of one surface shares a material.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/scenery/Foliage.h"
#include "engine/graphics/Material.h"

namespace vantrel {

class Surface {
public:
    static constexpr const char* FOLDER = "Scenery/Surfaces";

    /// Copies of one of the picture's definitions on a grid, each in a random colour as its `currentColor`.
    struct Stamps {
        std::string id;
        Vector2 grid{1, 1};
        float stagger = 0;  ///< Share of a cell by which every other row is shifted.
        Vector2 jitter{0};  ///< Shares of a cell.
        float chance = 1;
        std::vector<std::string> colors;
        std::string pose;  ///< Another definition that a copy may take in each of the later `frames`…
        float moves = 0;   ///< …by this chance.

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields);

    /// Null for a surface that has nothing to paint. It is painted on first use.
    const std::shared_ptr<Texture>& texture() const;
    /// A new material; `haze` is the most that fog covers.
    std::shared_ptr<Material> MakeMaterial(float haze) const;
    /// How often the texture repeats over a face of this many metres: in whole bays, if it has any.
    Vector2 RepeatsOver(const Vector2& metres) const;
    /// The part of the first frame that one of its `rows` takes, counted from the top.
    Rect Row(int row) const;

    std::string picture;  ///< A file in Scenery/Pictures; without one the ground is white.
    Vector2 pixels{256, 256};
    std::vector<Stamps> stamps;
    std::optional<Foliage> foliage;
    std::vector<Vector3> grain;  ///< Layers of noise that darken it: bumps across, bumps down, and depth 0..1.

    Vector2 size{4, 4};  ///< Metres that the texture covers.
    Vector2 bays{0, 0};  ///< Windows across and storeys up, which no edge of a wall may cut.
    int rows = 1;        ///< Separate pictures, one above the other.
    /// Pictures side by side that take turns, the same but for the stamps that change `pose`: a crowd that moves. They
    /// are for cards, which show one row of one frame.
    int frames = 1;
    bool shuffled = false;  ///< Each model that is placed starts from a random row.

    Blend blend = Blend::Opaque;  ///< All but opaque surfaces show both sides.
    bool glows = false;           ///< Keeps its colours in any light.

private:
    Image Paint() const;

    mutable std::shared_ptr<Texture> _texture;
};

}  // namespace vantrel
