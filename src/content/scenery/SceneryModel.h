#pragma once

// A thing that stands beside a circuit: a lamp, a tree, a house, a ship. It is a list of simple parts, in metres. It
// stands on y = 0, with x along the road and its front, toward the road, on the side of negative z.

#include <optional>
#include <vector>

#include "content/scenery/Catalogued.h"
#include "content/scenery/Surface.h"
#include "content/shapes/Shape.h"

namespace vantrel {

/// A pool of light on the road.
struct LampGlow {
    Vector3 at{0};
    float radius = 10;
    Color color{1};

    void Describe(Fields& fields);
};

class SceneryModel {
public:
    static constexpr const char* FOLDER = "Scenery/Models";
    /// A model that spans the road is made for walls this many metres apart, and is stretched to fit.
    static constexpr float SPAN = 20;

    /// It has one form: `box`, `lathe`, `beam`, `arch`, `card`, `frond` or `use`.
    struct Part {
        std::optional<Vector3> box;   ///< Width, height and depth; it stands on the origin and has no bottom.
        Vector2 taper{1, 1};          ///< The box's top against its bottom: [1, 0] is a gabled roof.
        Catalogued<Surface> ends;     ///< Of the box's two ends along x, if they differ.
        bool closed = false;          ///< The box has a bottom.
        std::vector<Vector2> lathe;   ///< Radius and height, from the bottom up.
        float rough = 0;              ///< Share of its radius by which a lathe is dented into a rock.
        std::vector<Vector3> beam;    ///< A path.
        float thick = 0.2f, tip = 0;  ///< The beam's width, and that at its end if it differs.
        int sides = 4;                ///< Of a lathe or a beam, or of an arch's curve.
        std::optional<Vector3> arch;  ///< A box with its underside cut out to a half ellipse,
        float rise = 0;               ///< this many metres high.
        std::optional<Vector2> card;  ///< Width and height of an upright picture, whose top `taper` crops.
        std::vector<Vector3> frond;   ///< A path along z that bears a picture, `thick` wide and folded down.
        int row = 0;                  ///< Of the surface, for a card.
        Catalogued<SceneryModel> use;

        Catalogued<Surface> surface{"Plain"};
        Color color{1};
        bool tinted = false;  ///< Takes the tint of the placed model.
        float foot = 1;       ///< Light at its bottom against that at its top.

        Vector3 at{0};
        Quaternion turn;
        Vector3 scale{1};
        int count = 1;        ///< Copies, each
        Vector3 step{0};      ///< moved on by this
        float spin = 0;       ///< and turned by these degrees about the model's upright axis.
        bool mirror = false;  ///< Comes again on the other side of x = 0.
        float reach = 0;      ///< Metres within which it is drawn, if fewer than the model's.
        bool fine = false;    ///< Only on the highest settings: depth that the eye misses at speed.

        void Describe(Fields& fields);
    };

    /// What is drawn alike.
    struct Group {
        const Surface* surface = nullptr;
        bool tinted = false;
        float reach = 0;
        bool fine = false;
        Shape shape;
    };

    void Describe(Fields& fields);

    /// Built on first use.
    const std::vector<Group>& groups() const;
    /// The ground that it takes, in x and z.
    Rect footprint() const;

    std::vector<Part> parts;
    std::vector<Color> tints;     ///< Each placed model draws one.
    Vector2 scales{1, 1};         ///< The least and the greatest size that it is placed in.
    float reach = 0;              ///< Metres within which it is drawn; 0 for any distance.
    std::optional<Vector2> plot;  ///< Width and depth of the footprint, if not those of its lowest few metres.
    bool wild = false;            ///< Faces any way.
    bool floats = false;          ///< Stands on water, and only there.
    std::optional<LampGlow> glow;

private:
    void AddPart(const Part& part) const;
    void AddShape(const Part& part, Group group) const;

    mutable std::vector<Group> _groups;
    mutable std::optional<Rect> _footprint;
};

}  // namespace vantrel
