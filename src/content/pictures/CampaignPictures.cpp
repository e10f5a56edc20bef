/*
 * Turns a sprite name into an SVG card backdrop by filling a class's colour and letters into one
 * template. The name alone decides the result: the prefix selects it, an optional suffix greys it,
 * and what is left between them is the class.
 */
#include "content/pictures/CampaignPictures.h"

#include <fmt/format.h>

#include "screens/lobby/shop/UI_Shop.h"

namespace vantrel::CampaignPictures {
namespace {

constexpr std::string_view PREFIX = "Campaign/";
constexpr std::string_view LOCKED_SUFFIX = " Locked";
constexpr Color LOCKED_COLOR = ColorTool::IntColor(102, 115, 138);

// This is a format string, so a literal brace added to the drawing has to be doubled. The colour
// goes in three times, for both ends of the glow and for the slanted stripe.
constexpr const char* BACKDROP = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1180" height="176">
  <linearGradient id="plate" x2="0" y2="1">
    <stop offset="0" stop-color="#1C263D"/><stop offset="1" stop-color="#0E1423"/>
  </linearGradient>
  <linearGradient id="glow">
    <stop offset="0" stop-color="{color}" stop-opacity="0.75"/><stop offset="1" stop-color="{color}" stop-opacity="0.1"/>
  </linearGradient>
  <clipPath id="card"><rect width="1180" height="176" rx="8"/></clipPath>
  <g clip-path="url(#card)">
    <rect width="1180" height="176" fill="url(#plate)" opacity="0.95"/>
    <path d="M0 0H318L274 176H0Z" fill="url(#glow)"/>
    <path d="M324 0h8l-44 176h-8Z" fill="{color}"/>
    <text x="10" y="84" font-family="Roboto Condensed" font-size="96" font-weight="700" font-style="italic"
          fill="#fff" opacity="0.85">{letters}</text>
  </g>
  <rect x="0.5" y="0.5" width="1179" height="175" rx="7.5" fill="none" stroke="#fff" opacity="0.16"/>
</svg>)svg";

}  // namespace

std::optional<SpriteSource> Find(const std::string& name) {
    if (!name.starts_with(PREFIX)) return std::nullopt;
    std::string_view class_ = std::string_view(name).substr(PREFIX.size());
    // The suffix has to go before the class is used, or it would be written on the card:
    // "Campaign/A Locked" leaves "A", drawn in the locked colour.
    const bool isLocked = class_.ends_with(LOCKED_SUFFIX);
    if (isLocked) class_.remove_suffix(LOCKED_SUFFIX.size());

    const Color color = ColorTool::ToInt(isLocked ? LOCKED_COLOR : UI_Shop::GetMotorbikeClassColor(class_));
    const std::string rgb = fmt::format("rgb({:.0f},{:.0f},{:.0f})", color.r, color.g, color.b);
    return SpriteSource::FromSvg(fmt::format(BACKDROP, fmt::arg("color", rgb), fmt::arg("letters", class_)));
}

}  // namespace vantrel::CampaignPictures
