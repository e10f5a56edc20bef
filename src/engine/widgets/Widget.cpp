/*
 * Settles the size and rectangle of a widget and rebuilds its mesh only when needed. The size runs
 * from `wantedSize` through the virtual `Measure` into `localRect`, and is worked out anew at each
 * call, so a widget follows its parent and the screen without being told. `Prepare` compares the
 * result with what the mesh was last built for, and `Placed` keeps a second mesh in the space of a
 * panel.
 */
#include "engine/widgets/Widget.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/WidgetDrawing.h"
#include "engine/widgets/WidgetRoot.h"

namespace vantrel {
namespace {

/// A stretched widget reaches this far past the screen's edges, so that no seam shows.
constexpr float OVERSCAN = 2;

bool NearlySame(const Matrix4& a, const Matrix4& b) {
    constexpr float TOLERANCE = 1e-6f;
    for (int column = 0; column < 4; ++column) {
        // The tolerance applies to the squared length, so a column may be off by 0.001.
        if (LengthSquared(a[column] - b[column]) > TOLERANCE) return false;
    }
    return true;
}

}  // namespace

Vector2 PivotFraction(Pivot pivot) {
    // Relies on the order of `Pivot`, three to a row from the top. `Bottom` is 7, so column 1 and
    // row 2, which gives (0.5, 0).
    const int column = static_cast<int>(pivot) % 3;
    const int row = static_cast<int>(pivot) / 3;
    return Vector2(column, 2 - row) / 2.0f;
}

Widget::Widget() = default;
Widget::~Widget() = default;

void Widget::Describe(Fields& fields) {
    fields.Add("size", _size);
    fields.Add("pivot", _pivot);
    fields.Add("color", _color);
    fields.Add("stretch", _stretch);
    fields.Add("inset", _inset);
    fields.Add("depth", depth);
    fields.Add("opacity", opacity);
    fields.Add("fadesChildren", fadesChildren);
}

Vector2 Widget::size() const {
    return Measure(wantedSize());
}

void Widget::setSize(const Vector2& size) {
    _size = glm::trunc(glm::max(size, 0.0f));
    // Either would still alter the new size: a stretch widens even a side that is set, and an
    // inset fills a side of 0.
    _stretch = Stretch::None;
    _inset.reset();
    _wasResized = true;
}

Vector2 Widget::wantedSize() const {
    if (const auto rect = InsetRect()) {
        return {_size.x > 0 ? _size.x : rect->width, _size.y > 0 ? _size.y : rect->height};
    }
    if (_stretch == Stretch::None) return _size;

    Vector2 size = _size;
    const auto stretchAlong = [&size](int axis) {
        if (size[axis] == 0) size[axis] = WidgetRoot::LAYOUT_SIZE[axis];
        // Both edges grow by whole units: a margin of 10.4 adds 2 * (11 + 2) = 26.
        size[axis] += 2 * (std::ceil(WidgetRoot::margin()[axis]) + OVERSCAN);
    };
    if (_stretch != Stretch::Height) stretchAlong(0);
    if (_stretch != Stretch::Width) stretchAlong(1);
    return size;
}

std::optional<Rect> Widget::InsetRect() const {
    if (!_inset || _inset->empty() || !transform().parent()) return {};
    const Widget* frame = transform().parent()->gameObject().GetComponentInParent<Widget>();
    if (!frame) return {};

    // The index wraps round, so [x, y] serves right and bottom with x and y again.
    const auto side = [this](std::size_t index) { return (*_inset)[index % _inset->size()]; };
    const float left = side(0), top = side(1), right = side(2), bottom = side(3);
    const Rect outer = frame->localRect();
    return Rect{outer.x + left, outer.y + bottom, std::max(0.0f, outer.width - left - right),
                std::max(0.0f, outer.height - top - bottom)};
}

Rect Widget::localRect() const {
    const Vector2 fraction = PivotFraction(_pivot);
    const Vector2 extent = size();
    Vector2 corner = -extent * fraction;
    // The pivot then lies at the same fraction of the frame instead of on the origin, so a
    // narrower widget with pivot `Right` ends at the frame's right edge.
    if (const auto frame = InsetRect()) corner += frame->min() + frame->size() * fraction;
    return {corner.x, corner.y, extent.x, extent.y};
}

std::shared_ptr<Texture> Widget::Build(Mesh&, float) {
    return nullptr;
}

Widget::Drawing* Widget::Prepare(float pixelsPerUnit) {
    if (!_drawing) _drawing = std::make_unique<Drawing>();
    // Comes before the test below, as it may mark the widget as changed.
    Refresh();
    const Rect rect = localRect();
    // Colour is no part of this test, because it multiplies the texture and needs no new mesh.
    if (_hasChanged || rect != _drawing->rect || pixelsPerUnit != _drawing->pixelsPerUnit) {
        _drawing->shape.Clear();
        _drawing->material.mainTexture = Build(_drawing->shape, pixelsPerUnit);
        _drawing->shape.Changed();
        _drawing->rect = rect;
        _drawing->pixelsPerUnit = pixelsPerUnit;
        // The placed mesh was made from the old shape, and would be kept for a widget that has not
        // moved.
        _drawing->placement.reset();
        _hasChanged = false;
    }
    return _drawing->shape.triangles.empty() ? nullptr : _drawing.get();
}

const Mesh& Widget::Drawing::Placed(const Matrix4& localToPanel) {
    if (!placement || !NearlySame(*placement, localToPanel)) {
        placed.Clear();
        placed.Append(shape, localToPanel);
        placed.Changed();
        placement = localToPanel;
    }
    return placed;
}

}  // namespace vantrel
