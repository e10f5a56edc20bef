#pragma once

// The `look` of a circuit's file: its sky, its land, what lines the road and what stands around it. Places on the lap
// are given by the names of corners, so the scenery follows when a corner is moved.

#include <optional>
#include <string>
#include <vector>

#include "content/circuit/CircuitLayout.h"
#include "content/scenery/Barrier.h"
#include "content/scenery/SceneryModel.h"
#include "engine/graphics/Atmosphere.h"

namespace vantrel {

/// A place on the lap: "120" metres from the finish line, the middle of the corner "Cranes", or "Cranes-40".
class LapMark {
public:
    void Read(const Node& node);
    /// Metres from the finish line. Fails for a corner that the circuit lacks.
    float On(const CircuitLayout& layout) const;

private:
    std::optional<Node> _mention;
    std::string _corner;
    float _metres = 0;
};

struct CircuitLook {
    enum class Sides { Both, Left, Right };

    /// A part of the roadside; the whole of it unless more is said.
    struct Stretch {
        LapMark from;
        std::optional<LapMark> to;
        Sides side = Sides::Both;

        /// The first and the last metre. The last is the greater, and may lie in the next lap.
        Vector2 On(const CircuitLayout& layout) const;
        bool Covers(CircuitLayout::Side which) const;
        void Describe(Fields& fields);
    };

    struct Sun {
        float height = 40;  ///< Degrees above the horizon.
        float bearing = 0;  ///< Degrees clockwise from +z.
        Color color{1, 0.96f, 0.88f, 1};
        float intensity = 0.6f;

        /// The unit vector toward it.
        Vector3 direction() const;
        void Describe(Fields& fields);
    };

    struct Covering {
        Catalogued<Surface> surface;
        Color color{1};

        void Describe(Fields& fields);
    };

    struct Hill {
        Vector2 at{0};
        float radius = 100, height = 20;

        void Describe(Fields& fields);
    };

    struct Land {
        Catalogued<Surface> surface{"Soil"};
        std::array<Color, 2> colors;  ///< Mixed in patches.
        Color cliff{0.5f, 0.48f, 0.45f, 1};
        float cell = 16;   ///< Metres between its points near the circuit.
        float relief = 0;  ///< Metres by which it rolls away from the road.
        std::vector<Hill> hills;

        void Describe(Fields& fields);
    };

    struct Water {
        std::vector<std::vector<Vector2>> outlines;  ///< World x and z.
        float level = -2;
        bool quays = false;  ///< Walled along the land's cells, in place of beaches.
        Color shallow{0.3f, 0.8f, 0.78f, 1}, deep{0.08f, 0.36f, 0.6f, 1}, beach{0.93f, 0.85f, 0.66f, 1};

        void Describe(Fields& fields);
    };

    /// An arc of mountains about the middle of the circuit.
    struct Range {
        Vector2 bearings{0, 360};                          ///< Degrees clockwise from +z.
        float distance = 1200, depth = 900, height = 200;  ///< Metres.
        float spacing = 500;                               ///< Metres from peak to peak.
        Color foot{1}, rock{1};
        float snowLine = 2;  ///< Share of the height.
        bool mesas = false;

        void Describe(Fields& fields);
    };

    struct Fencing : Stretch {
        Catalogued<Barrier> kind;

        void Describe(Fields& fields);
    };

    /// One model: beside or across the road `at` a mark, or at a `position` in the world.
    struct Landmark {
        Catalogued<SceneryModel> model;
        LapMark at;
        Sides side = Sides::Both;  ///< Both spans the road.
        float gap = 2;             ///< Metres from the wall.
        std::optional<Vector2> position;
        float turn = 0;  ///< Degrees.
        float scale = 1;

        void Describe(Fields& fields);
    };

    /// Models along the road, facing it, wherever there is room.
    struct Row : Stretch {
        std::vector<Catalogued<SceneryModel>> models;
        Vector2 gap{1, 0};  ///< Metres from the wall, and how many more there may be.
        float every = 0;    ///< Metres; 0 sets them shoulder to shoulder.
        float turn = 0;     ///< Degrees toward the oncoming riders.

        void Describe(Fields& fields);
    };

    /// Models on a grid over the land, wherever there is room.
    struct Scatter {
        std::vector<Catalogued<SceneryModel>> models;
        Vector2 gaps{5, 200};      ///< The least and the most metres from the nearest wall.
        std::optional<Rect> area;  ///< World x and z.
        Vector2 every{20, 20};     ///< Metres.
        float jitter = 1;          ///< Share of a step.
        float cover = 1;           ///< Share of the land, which it takes in clumps.
        float turn = 0;            ///< Degrees.

        void Describe(Fields& fields);
    };

    /// Where the title picture is taken.
    struct Portrait {
        LapMark at;
        Vector2 offset{0, 6};  ///< Metres to the right and up.
        Vector2 angles{0};     ///< Degrees down, and to the right of the road.

        void Describe(Fields& fields);
    };

    /// Throws `CircuitError` when the circuit has no look.
    static const CircuitLook& Of(const CircuitLayout& layout);

    void Describe(Fields& fields);

    Sun sun;
    Atmosphere sky{.ambientSky = {0.72f, 0.76f, 0.83f, 1}, .ambientGround = {0.52f, 0.5f, 0.48f, 1}};
    float haze = 0.6f;                        ///< The most that fog covers.
    Color shade{0.02f, 0.04f, 0.11f, 0.45f};  ///< What is laid over the ground where the sun does not reach.

    Covering asphalt{{"Asphalt"}, {0.53f, 0.53f, 0.54f, 1}};
    Covering dust{{"Slabs"}, {0.68f, 0.66f, 0.61f, 1}};
    Covering dirt{{"Gravel"}, {0.8f, 0.68f, 0.5f, 1}};
    Covering grass{{"Lawn"}, {0.42f, 0.6f, 0.24f, 1}};
    int lanes = 2;
    Color centreLine{1};

    Land land;
    Water water;
    std::vector<Range> ranges;
    std::vector<Fencing> barriers;  ///< A later one takes the place of an earlier one.
    std::vector<Landmark> landmarks;
    std::vector<Row> rows;
    std::vector<Scatter> scatters;
    Portrait portrait;
};

}  // namespace vantrel
