#pragma once

// A thing in a showroom as its file describes it: a form, a lamp, a shared kit, further parts, or any mix of them.
// Lengths are metres. A fixture stands on `at` and faces -z, so one that is placed along +z faces the middle of the
// room.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/shapes/Shape.h"
#include "content/showroom/RoomLight.h"

namespace vantrel {

/// Fixtures once they are in place, in the room's space and not yet lit.
struct Furnishing {
    /// The tag of a vertex.
    enum class Surface { Lit, Glowing };

    Shape shape;
    std::vector<Lamp> lamps;
    std::vector<FloorShadow> shadows;
};

struct Fixture {
    // At most one form.
    Vector3 box{0};
    float bevel = 0;
    Vector2 panel{0};            ///< The width and height of a sheet that has only a front.
    std::vector<Vector2> lathe;  ///< [radius, height] points, from the bottom up.
    std::vector<Vector3> tube;   ///< The path of a pipe of `radius`.
    float radius = 0.02f;
    int sides = 8;
    std::string text;       ///< Capitals and digits, 1 high and centred.
    std::string motorbike;  ///< A model's name. It stands across the view, in its colour scheme number `scheme`.
    int scheme = 1;

    std::optional<Lamp> lamp;
    Vector2 shadow{0};  ///< The width and depth of a dark patch on the floor below.
    std::shared_ptr<Fixture> kit;
    std::vector<Fixture> parts;

    /// Without one it has the colour of what it is a part of. Copies take `colors` in turn.
    std::optional<Color> color;
    std::vector<Color> colors;
    std::optional<Color> topColor;  ///< The form fades to it from its foot upward.
    bool glow = false;              ///< The form shines in its own colour.

    Vector3 at{0};
    Vector3 turn{0};
    Vector3 scale{1};
    float bearing = 0;  ///< Degrees that it is then swung to the right about its parent's origin.
    /// Copies, each moved by `step` and swung by `around` degrees from the last.
    int count = 1;
    Vector3 step{0};
    float around = 0;

    void Describe(Fields& fields);

    void AddTo(Furnishing& furnishing, const Matrix4& parent = Matrix4(1), const Color& parentColor = Color(1)) const;

private:
    Shape BuildForm() const;
    Shape Painted(Shape form, const Color& footColor) const;
    void AddLampAndShadow(Furnishing& furnishing, const Matrix4& place) const;
};

}  // namespace vantrel
