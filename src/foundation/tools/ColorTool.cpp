/*
 * Steps, limits, prints and draws colours; stepping and drawing leave red, green and blue to the
 * vector tools and supply alpha separately.
 */
#include "foundation/tools/ColorTool.h"

#include <fmt/format.h>

#include "foundation/tools/MinMax.h"
#include "foundation/tools/Vector3Tool.h"

namespace vantrel::ColorTool {

Color LerpValue(const Color& baseColor, const Color& targetColor, float v) {
    return {Vector3Tool::LerpValue(Vector3(baseColor), Vector3(targetColor), v),
            SingleTool::LerpValue(baseColor.a, targetColor.a, v)};
}

Color Clamp(const Color& color, const Color& min, const Color& max) {
    Color clamped;
    // Alpha is limited like the other channels, each by its own pair of bounds.
    for (int i = 0; i < Color::length(); ++i) clamped[i] = floatMinMax{min[i], max[i]}.Clamp(color[i]);
    return clamped;
}

std::string ToIntString(const Color& color) {
    // The conversion cuts off fractions, so 127.5 prints as 127.
    const glm::vec<4, int> whole(color);
    return fmt::format("RGBA({}, {}, {}, {})", whole.r, whole.g, whole.b, whole.a);
}

Color random() {
    return {Vector3Tool::Random(Vector3Tool::zero, Vector3Tool::one, false), 1};
}

}  // namespace vantrel::ColorTool
