#include "foundation/tools/MinMax.h"

#include "engine/assets/Fields.h"

namespace vantrel {

namespace {

template <class T>
void ReadBounds(T& min, T& max, const Node& node) {
    const auto bounds = ReadAs<std::array<T, 2>>(node);
    min = bounds[0];
    max = bounds[1];
}

}  // namespace

template <class T>
void MinMax<T>::Read(const Node& node) {
    ReadBounds(min, max, node);
}

template struct MinMax<float>;
template struct MinMax<int>;

void ColorMinMax::Read(const Node& node) {
    ReadBounds(min, max, node);
}

}  // namespace vantrel
