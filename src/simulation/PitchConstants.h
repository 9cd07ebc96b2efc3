#pragma once
// The pitch's walls, in world units: the box the pitch limits enclose.

namespace Sidestep::Constants::Pitch
{
constexpr float c_Width = 622.0f;
constexpr float c_Height = 100.0f;
constexpr float c_Lenght = 1300.0f;
} // namespace Sidestep::Constants::Pitch
