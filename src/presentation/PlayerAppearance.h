#pragma once
// Dresses every runner the player manager creates: its rig in its team's look, its animation choice
// (AnimatorController), its effects (PlayerFxController, ParticuleDisplayer) and its name label; and
// gives the ball its model and trail. Team colours follow the player manager's team looks every
// frame, so a colour chosen in the shop recolours the whole team at once.
//
// Only a game that draws needs any of it: headless runs (simulations, tests) create none, which
// keeps them fast and keeps what they compute independent of what is shown.

#include "core/SingletonMB.h"
#include "platform/scene/Object.h"
#include "presentation/PlayerRig.h"

namespace Sidestep
{
class Player;

class PlayerAppearance : public SingletonMB<PlayerAppearance>
{
public:
    // Dresses one player now (the manager's players are dressed on their first frame anyway).
    void Dress(Player& _Player);
    const PlayerLook& TeamLook(bool _TeamA) const { return _TeamA ? m_TeamA : m_TeamB; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void DressBall();

    PlayerLook m_TeamA;
    PlayerLook m_TeamB;
    bool m_BallDressed = false;
};
} // namespace Sidestep
