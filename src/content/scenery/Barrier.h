#pragma once

// What lines the road where its walls are: strips that follow the wall, and posts at even steps.

#include <vector>

#include "content/scenery/SceneryModel.h"

namespace vantrel {

struct Barrier {
    static constexpr const char* FOLDER = "Scenery/Barriers";

    struct Strip {
        /// Metres outward from the wall and up from the road. Drawn upward, it faces the road.
        std::vector<Vector2> profile;
        Catalogued<Surface> surface{"Plain"};
        Color color{1};
        float foot = 1;         ///< Light at its first point against that at its last.
        bool directed = false;  ///< The picture's right is the way of the race, on either side.
        float reach = 450;      ///< Metres within which it is drawn.

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields);

    std::vector<Strip> strips;
    Catalogued<SceneryModel> posts;
    float every = 4;     ///< Metres from post to post.
    bool plain = false;  ///< Gives way to warning arrows round the outside of a tight bend.
};

}  // namespace vantrel
