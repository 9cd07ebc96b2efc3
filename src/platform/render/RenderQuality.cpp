/*
 * Turns a quality level to and from text, and settles Auto by looking for known CPU rasterisers in
 * the driver's renderer name; it keeps no state.
 */
#include "platform/render/RenderQuality.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace Sidestep::RenderQualities
{
bool IsSoftwareRenderer(std::string_view _RendererName)
{
    // Lower case to match the list below, whose words are then searched for anywhere in the name,
    // so extra text around them does not matter.
    std::string name(_RendererName);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char _C) { return char(std::tolower(_C)); });
    constexpr std::array<std::string_view, 5> c_Software = {"llvmpipe", "softpipe", "swrast", "swiftshader", "software rasterizer"};
    return std::any_of(c_Software.begin(), c_Software.end(), [&](std::string_view _Word) { return name.find(_Word) != std::string::npos; });
}

RenderQuality Resolve(RenderQuality _Asked, std::string_view _RendererName)
{
    if (_Asked != RenderQuality::Auto)
        return _Asked;
    return IsSoftwareRenderer(_RendererName) ? RenderQuality::Low : RenderQuality::High;
}

std::optional<RenderQuality> Parse(std::string_view _Text)
{
    // The match is exact and case-sensitive: "Low" or an empty string gives nullopt.
    if (_Text == "low")
        return RenderQuality::Low;
    if (_Text == "high")
        return RenderQuality::High;
    if (_Text == "auto")
        return RenderQuality::Auto;
    return std::nullopt;
}

std::string_view Name(RenderQuality _Quality)
{
    switch (_Quality)
    {
    case RenderQuality::Low: return "low";
    case RenderQuality::High: return "high";
    case RenderQuality::Auto: break;
    }
    return "auto";
}
} // namespace Sidestep::RenderQualities
