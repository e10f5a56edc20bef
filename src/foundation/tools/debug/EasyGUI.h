#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Overlay.h"

namespace vantrel {

/// A cursor that lays the overlay's buttons out in columns.
class EasyGUI {
public:
    static EasyGUI& instance() {
        static EasyGUI shared;
        return shared;
    }
    static EasyGUI NewInstance() { return {}; }

    /// Where the next button goes.
    const Rect& rect() const { return _rect; }

    void Set(float x, float y, float width, float height) { _rect = _defaultRect = {x, y, width, height}; }
    void Reset() { _rect = _defaultRect; }

    /// A size other than 0 holds from this button on.
    void Button(const std::string& text, const std::function<void()>& proc, float width = 0, float height = 0) {
        if (width != 0) _rect.width = width;
        if (height != 0) _rect.height = height;
        if (Overlay::Button(_rect, text) && proc) proc();
        _rect.y += _rect.height + GAP;
    }

    /// Starts the next column.
    void ShiftPosition() {
        _rect.x += _rect.width + GAP;
        _rect.y = _defaultRect.y;
    }

private:
    static constexpr float GAP = 3;

    Rect _defaultRect{0, 0, 200, 100};
    Rect _rect = _defaultRect;
};

}  // namespace vantrel
