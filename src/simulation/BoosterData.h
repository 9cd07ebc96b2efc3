#pragma once
// One booster of a character: when active, a boost sets the body's speed to m_Speed at once.

namespace Sidestep
{
struct BoosterData
{
    bool m_IsBoostActive = false;
    float m_Speed = 150.0f;
};
} // namespace Sidestep
