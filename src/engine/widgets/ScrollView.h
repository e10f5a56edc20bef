// Scrolls the clipping panel on its object up and down, by a drag anywhere in it, by the momentum of that drag, by the
// wheel or by its scroll bar. It moves the object one way and the clip window the other, so the window stays where it
// is: to move the whole list, move its parent. Content that is dragged past an end springs back.
#pragma once

#include <functional>

#include "engine/widgets/TouchArea.h"

namespace vantrel {

class Panel;
class ScrollBar;

class ScrollView : public TouchArea {
public:
    /// The heights between which there is something to see, in the object's own space.
    struct Content {
        float top = 0;
        float bottom = 0;
    };

    void Describe(Fields& fields) override;

    Panel& panel() const;
    /// It may be null.
    ScrollBar* verticalScrollBar() const;

    /// Sets the scroll bar, if it is placed by this view, beside the window and at its height.
    void PlaceScrollBar();
    /// Makes the scroll bar show the content and the position as they are now.
    void UpdateScrollbars();
    /// Shows the content from its top (0) to its bottom (1), and stops.
    void ScrollTo(float share);
    /// Moves the content up by this many units, ends or not.
    void MoveBy(float distance);
    void Stop();

    Rect localRect() const override;
    bool keepsDrags() const override { return true; }
    void OnPress(const Ray& ray) override;
    void OnDrag(const Ray& ray) override;
    void OnRelease() override { _isHeld = false; }
    void OnWheel(float notches);
    /// A finger went down on a control in the list: the content stops coasting.
    void OnTouchInside() { _velocity = 0; }

    bool canDrag = true;
    /// Stands in for measuring the active widgets.
    std::function<Content()> measureContent;

private:
    /// How far the content may still move up (`most`) and down (`least`, negative) before an end comes into view.
    struct Room {
        float least = 0;
        float most = 0;
    };

    void Created() override;
    void Started() override { UpdateScrollbars(); }
    void Disabled() override;
    void EveryFrame() override;

    Content MeasureContent() const;
    Room MeasureRoom() const;
    float HeightInWindow(const Ray& ray) const;
    void FollowFinger(float deltaTime);
    void Coast(float deltaTime);

    Ref<ScrollBar> _verticalScrollBar;
    bool _placesScrollBar = true;  ///< Puts the bar beside the window, at the window's height.

    bool _isHeld = false;
    bool _isMoving = false;
    bool _isUpdatingBar = false;
    float _fingerHeight = 0;  ///< In the clip window.
    float _dragged = 0;       ///< By the finger since the last frame.
    float _velocity = 0;      ///< Units a second, upward.
};

}  // namespace vantrel
