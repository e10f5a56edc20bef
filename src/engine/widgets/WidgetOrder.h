// The active widgets and touch areas below an object, from the back to the front, each with the fading and clipping
// that it inherits. Drawing, touches and inspection share this one order. It holds plain pointers, so it is good only
// until the tree next changes.
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

class GameObject;
class Panel;
class TouchArea;
class Widget;

class WidgetOrder {
public:
    struct Place {
        int panelDepth = 0;
        int panelNumber = 0;  ///< In the order of the tree.
        int depth = 0;
        float alpha = 1;
        const Panel* clipper = nullptr;  ///< The nearest panel that clips.
        Rect clip;                       ///< In the clipper's space, cut down by the clippers above it.

        /// The clip lets through what the ray points at.
        bool Shows(const Ray& ray) const;
    };

    template <class Part>
    struct Entry {
        Part* part;
        Place place;
        int number;  ///< In the order of the tree.
    };

    void Collect(const GameObject& root);

    const std::vector<Entry<Widget>>& widgets() const { return _widgets; }
    const std::vector<Entry<TouchArea>>& touchAreas() const { return _touchAreas; }

private:
    void Visit(const GameObject& object, Place place);
    void Enter(const Panel& panel, Place& place);

    std::vector<Entry<Widget>> _widgets;
    std::vector<Entry<TouchArea>> _touchAreas;
    int _count = 0;
};

}  // namespace vantrel
