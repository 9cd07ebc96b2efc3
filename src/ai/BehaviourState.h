#pragma once
// One steering behaviour of an AI player: the desired ground direction (world x, world z) for its
// player at this moment. Behaviours are plain objects owned by the player's behaviour machine.

#include "ai/BState.h"
#include "ai/BehaviourData.h"
#include "ai/BehaviourMethods.h"
#include "simulation/PlayerTypes.h"

#include <glm/vec2.hpp>

#include <string_view>

namespace Sidestep
{
class Ball;

class BehaviourState
{
public:
    virtual ~BehaviourState() = default;

    virtual glm::vec2 DefineDirection() = 0;
    // The behaviour's class name, kept by the controller for inspection.
    virtual std::string_view Name() const = 0;

    // The players of this player's own team, itself included.
    void SetAllyPlayers(BehaviourMethods::PlayerRefs _AllyPlayers) { m_AllyPlayers = std::move(_AllyPlayers); }
    const BehaviourMethods::PlayerRefs& AllyPlayers() const { return m_AllyPlayers; }

    // The situation's behaviour, first match wins: loose ball -> neutral; the other team has it ->
    // defence; this player has it -> holder; a team-mate has it -> support.
    static BState DefineBehaviourState(Team _PlayerTeam, Team _BallTeam, bool _IsHolder, const BehaviourData& _Data);

protected:
    // The ball singleton, looked up again while there is none. Behaviours answer (0, 0) without it.
    // Inline for the kept ball: every behaviour asks every frame.
    Ball* GetBall()
    {
        if (Ball* ball = m_Ball.Get())
            return ball;
        return FindBall();
    }

    BehaviourMethods::PlayerRefs m_AllyPlayers;
    Ref<Ball> m_Ball;

private:
    Ball* FindBall();
};
} // namespace Sidestep
