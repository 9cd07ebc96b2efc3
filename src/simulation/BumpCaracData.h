#pragma once
// Knock-back speeds of one character, world units per second.

namespace Sidestep
{
struct BumpCaracData
{
    float m_LightBumpStrength = 10.0f;
    float m_StrongBumpStrength = 100.0f;
};
} // namespace Sidestep
