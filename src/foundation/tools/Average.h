#pragma once

#include <numeric>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

/// The mean of the last few samples. It allocates only when it is made.
template <class T>
class Average {
public:
    /// The last mean that `Put` returned.
    T value{};

    explicit Average(int limit = 5) : _buffer(std::max(limit, 1)) {}

    T Put(const T& sample) {
        if (_count < static_cast<int>(_buffer.size())) {
            ++_count;
        } else {
            std::shift_left(_buffer.begin(), _buffer.end(), 1);
        }
        _buffer[_count - 1] = sample;
        value = std::accumulate(_buffer.begin(), _buffer.begin() + _count, T{}) / T(_count);
        return value;
    }

    void Reset() {
        value = T{};
        _count = 0;
    }

private:
    std::vector<T> _buffer;
    int _count = 0;
};

using floatAverage = Average<float>;
using intAverage = Average<int>;
using Vector3Average = Average<Vector3>;

}  // namespace vantrel
