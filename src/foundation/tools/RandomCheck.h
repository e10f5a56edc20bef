#pragma once

#include "foundation/tools/RandomBox.h"

namespace vantrel {

class Fields;

namespace RandomTool {

/// True with the probability `percent`, 0..1.
inline bool Percent(float percent) {
    return percent >= Random::Range(0.0f, 1.0f);
}

}  // namespace RandomTool

/// A chance test that draws only on every `count`-th check.
class ThrottledCheck {
public:
    int count = 0;
    float percent = 0;  ///< probability of a drawing check, 0..1

    ThrottledCheck() = default;
    ThrottledCheck(int count, float percent) : count(count), percent(percent) {}

    void Describe(Fields& fields);
    void Reset() { _count = 0; }

protected:
    bool IsDue() {
        if (++_count < count) return false;
        _count = 0;
        return true;
    }

private:
    int _count = 0;
};

class RandomCheck : public ThrottledCheck {
public:
    using ThrottledCheck::ThrottledCheck;

    bool Check() { return IsDue() && RandomTool::Percent(percent); }
};

/// The same test, on values drawn in advance.
class RandomBoxCheck : public ThrottledCheck {
public:
    RandomBoxCheck() : RandomBoxCheck(0, 0, 100) {}
    RandomBoxCheck(int count, float percent, int presetSize)
        : ThrottledCheck(count, percent), _percentRandomBox(0, 1, presetSize) {}

    bool Check() { return IsDue() && _percentRandomBox.random() <= percent; }

    RandomBoxCheck& UpdatePreset() {
        _percentRandomBox.UpdatePreset();
        return *this;
    }

private:
    floatRandomBox _percentRandomBox;
};

}  // namespace vantrel
