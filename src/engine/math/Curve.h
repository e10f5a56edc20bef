#pragma once

#include <initializer_list>
#include <vector>

namespace vantrel {

class Node;

/// An authored function of one value. It passes smoothly through its keys without overshooting them, and is level
/// before the first and after the last. Authored as `[[time, value], ...]` in rising time; with no keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return _keys; }

    void Read(const Node& node);

private:
    std::vector<Key> _keys;
    std::vector<float> _slopes;
};

}  // namespace vantrel
