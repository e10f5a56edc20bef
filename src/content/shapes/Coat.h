#pragma once

// What the surfaces of a model are covered with. A shape's vertices are tagged with a coat, and only get their colour
// when a mesh is made for one colour scheme, so all the colours of a model share one set of shapes.

#include <memory>
#include <optional>
#include <string>

#include "content/shapes/Shape.h"

namespace vantrel {

class Fields;
class Material;
class Mesh;

/// Those up to `Visor` take their colour from the scheme.
enum class Coat {
    Main,
    Second,
    Accent,
    Rim,
    Frame,
    Seat,
    Visor,
    White,
    Black,
    Carbon,
    Plastic,
    Rubber,
    Engine,
    Alloy,
    Steel,
    Chrome,
    Gold,
    Bronze,
    Mirror,
    Red,
    Amber,
    Lamp,
    Dial,
    TailLamp,
    Glass,
    /// Takes its colours from a far model's livery picture (`LiveryMap`).
    Livery,
};

/// Each finish is a material, and so a draw, of its own.
enum class Finish { Paint, Metal, Glow, TailLamp, Glass };

struct ColorScheme {
    std::string name;
    Color main{1};
    Color second{0.1f, 0.1f, 0.11f, 1};
    Color accent{1};
    Color rim{0.1f, 0.1f, 0.11f, 1};
    Color frame{0.14f, 0.14f, 0.15f, 1};
    Color seat{0.11f, 0.11f, 0.12f, 1};
    Color visor{0.16f, 0.19f, 0.25f, 1};

    void Describe(Fields& fields);
};

namespace Coats {

/// Its alpha is the shine, or for glass the opacity.
Color ColorOf(Coat coat, const ColorScheme& scheme);

/// The shape in the scheme's colours: its triangles of one finish, or all of them. Null when there are none.
std::shared_ptr<Mesh> MeshOf(const Shape& shape, const ColorScheme& scheme, std::optional<Finish> finish = {});
const std::shared_ptr<Material>& MaterialOf(Finish finish);

}  // namespace Coats

}  // namespace vantrel
