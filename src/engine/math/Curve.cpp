/*
 * Evaluates a smooth curve through authored keys. The constructor works out one slope per key, and
 * `Evaluate` blends the two keys around a time with their slopes. `Read` builds a whole new curve,
 * which keeps keys and slopes in step.
 */
#include "engine/math/Curve.h"

#include "engine/assets/Fields.h"

namespace vantrel {

namespace {

// The two times must differ, as their distance is the divisor.
float Slope(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean of the slopes on both sides of a key keeps a cubic from overshooting.
float SlopeBetween(float before, float after) {
    // Slopes 1 and 3 give 1.5. At a peak, a dip or a level stretch the product is not positive,
    // and the curve runs flat through the key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)), _slopes(_keys.size()) {
    if (_keys.size() < 2) return;
    const std::size_t last = _keys.size() - 1;
    _slopes[0] = Slope(_keys[0], _keys[1]);
    _slopes[last] = Slope(_keys[last - 1], _keys[last]);
    for (std::size_t i = 1; i < last; ++i) {
        _slopes[i] = SlopeBetween(Slope(_keys[i - 1], _keys[i]), Slope(_keys[i], _keys[i + 1]));
    }
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Written as a negation so that NaN ends here too, instead of getting into the search below.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // The search needs no bound, because the last key is known to lie after `time`.
    std::size_t next = 1;
    while (_keys[next].time <= time) ++next;
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // What the slopes add to the plain ease between the values. From (0, 0) to (1, 1) with both
    // slopes 1, t = 0.25 eases to 0.15625, and the bend adds 0.09375, which gives 0.25 on the
    // straight line.
    const float bend = (_slopes[next - 1] * (1 - t) - _slopes[next] * t) * span;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + bend * t * (1 - t);
}

void Curve::Read(const Node& node) {
    std::vector<Key> keys;
    for (const Node& item : node.items()) {
        const Vector2 key = ReadAs<Vector2>(item);
        if (!keys.empty() && key.x <= keys.back().time) item.Fail("a curve's times must rise");
        keys.push_back({key.x, key.y});
    }
    *this = Curve(std::move(keys));
}

}  // namespace vantrel
