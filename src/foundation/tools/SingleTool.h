#pragma once

// Helpers for numbers and their conversions.

#include <string>

#include "engine/math/Math.h"

namespace vantrel {

namespace SingleTool {

/// `t` is clamped to 0..1.
inline float Lerp(float baseSingle, float targetSingle, float t) {
    return baseSingle + (targetSingle - baseSingle) * Clamp01(t);
}

/// Steps by `v` toward the target without passing it.
inline float LerpValue(float baseSingle, float targetSingle, float v) {
    if (baseSingle < targetSingle) return std::min(baseSingle + v, targetSingle);
    if (baseSingle > targetSingle) return std::max(baseSingle - v, targetSingle);
    return baseSingle;
}

/// Maps 0..360 to -180..180.
inline float To180Angle(float single) {
    return single > 180 ? single - 360 : single;
}

/// Drops the part that is finer than 1 / `value`.
inline float CutPoint(float single, float value) {
    return std::trunc(single * value) / value;
}

/// See `DoubleTool::ToStringN_`.
std::string ToStringN_(float single);

}  // namespace SingleTool

namespace DoubleTool {

/// The number with digit groups and one decimal, which is dropped when it is 0: "1,234.6", "12".
std::string ToStringN_(double double_);

}  // namespace DoubleTool

namespace MathfTool {

inline int Abs(int value) {
    return value >= 0 ? value : -value;
}
inline float Abs(float value) {
    return value >= 0 ? value : -value;
}

}  // namespace MathfTool

namespace BooleanTool {

inline int ToInteger(bool boolean) {
    return boolean ? 1 : 0;
}
inline bool Parse(int i) {
    return i != 0;
}

}  // namespace BooleanTool

namespace CharTool {

/// A digit's value, -1 for '-', and 0 for anything else.
inline int ToInteger(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return c == '-' ? -1 : 0;
}

}  // namespace CharTool

namespace Int32Tool {

template <class T>
T ToEnum(int int32) {
    return static_cast<T>(int32);
}

/// The number with digit groups: "1,234,567".
std::string ToStringN0(long long number);

}  // namespace Int32Tool

}  // namespace vantrel
