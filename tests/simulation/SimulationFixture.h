#pragma once
// A headless pitch for the player simulation: the grid, the phase machine, a stand-in ball holder and
// players built from the player template with the default character.

#include "simulation/BallLink.h"
#include "support/EngineFixture.h"
#include "support/StandInWiring.h"

#include "simulation/CharacterData.h"
#include "simulation/Controller.h"
#include "simulation/PlayerTypes.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Sidestep
{
class FSMManager;
class MapManager;
class PhysicBody;
class Player;
} // namespace Sidestep

namespace Sidestep::Testing
{
// Steers like a finger held down in one direction, while m_Steering is set.
class ScriptedController : public Controller
{
public:
    void GetInputDirection() override
    {
        if (m_Steering)
            OnDirectionReceived.Invoke(m_Direction);
    }
    void Release() { OnInputUp.Invoke(glm::vec2(0.0f)); }

    glm::vec2 m_Direction{0.0f, 1.0f};
    bool m_Steering = false;
};

// The fixture holds the ball by hand (m_Holder) and answers the players' ball questions itself.
class SimulationFixture : public EngineFixture, public IBallHolding
{
public:
    bool IsBallHolder(const Player& _Player) const override;
    void CheckDropBall(Player& _Player) override;
    void SetHolder(Player& _Player) override;

protected:
    void SetUp() override;
    void TearDown() override;

    // A player at _Position facing _Facing, initialised with m_Character, grid registration done.
    Player* Spawn(Team _Team, PlayerType _Type, const glm::vec3& _Position, const glm::vec3& _Facing = {0.0f, 0.0f, 1.0f});
    PhysicBody& Body(Player* _Player);
    ScriptedController& Steer(Player* _Player);
    // Enters KICKOFF, the phase in which play runs.
    void KickOff();
    void GiveBall(Player* _Player);
    Player* Holder() const;
    // Places a player without waiting for its per-frame grid refresh.
    void Place(Player* _Player, const glm::vec3& _Position, const glm::vec3& _Facing);

    CharacterData m_Character;
    StandInWiring m_Wiring;
    FSMManager* m_Fsm = nullptr;
    MapManager* m_Map = nullptr;
    Ref<Player> m_Holder;
};
} // namespace Sidestep::Testing
