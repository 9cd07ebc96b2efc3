#pragma once
// Created when a tackle takes the ball. In its cohorts it knocks every nearby opponent of the centre
// player away at once and announces itself through ShockWaveEvents; elsewhere it does nothing.

namespace Sidestep
{
class Player;

class ShockWave
{
public:
    ShockWave(Player& _Player, float _Radius, float _Strength);

    void Activate();

private:
    float m_Radius;
    float m_Strength;
    Player* m_Player; // used only during construction
};
} // namespace Sidestep
