#include "simulation/BallLink.h"

namespace Sidestep
{
BallLink::Hooks& BallLink::Seams()
{
    static Hooks s_Hooks;
    return s_Hooks;
}

bool BallLink::IsBallHolder(const Player& _Player)
{
    const Hooks& hooks = Seams();
    return hooks.m_IsBallHolder ? hooks.m_IsBallHolder(_Player) : false;
}

void BallLink::CheckDropBall(Player& _Player)
{
    if (const Hooks& hooks = Seams(); hooks.m_CheckDropBall)
        hooks.m_CheckDropBall(_Player);
}

void BallLink::SetHolder(Player& _Player)
{
    if (const Hooks& hooks = Seams(); hooks.m_SetHolder)
        hooks.m_SetHolder(_Player);
}
} // namespace Sidestep
