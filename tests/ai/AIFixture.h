#pragma once
// A headless pitch for the AI: the grid, the ball and players from the player template, placed by
// hand. Behaviours read only positions, facings, teams and the ball, so no play needs to run.

#include "support/EngineFixture.h"

#include "simulation/PlayerTypes.h"

#include <glm/vec3.hpp>

namespace Sidestep
{
class Ball;
class MapManager;
class Player;
} // namespace Sidestep

namespace Sidestep::Testing
{
class AIFixture : public EngineFixture
{
protected:
    static constexpr float c_PitchSizeX = 300.0f;
    static constexpr float c_PitchSizeZ = 650.0f;

    void SetUp() override;

    // A player of _Team at _Position facing _Facing, filed in the grid.
    Player* Spawn(Team _Team, const glm::vec3& _Position, const glm::vec3& _Facing = {0.0f, 0.0f, 1.0f});
    // Moves a player and files it again at once.
    void Place(Player* _Player, const glm::vec3& _Position, const glm::vec3& _Facing = {0.0f, 0.0f, 1.0f});
    void PlaceBall(const glm::vec3& _Position);
    // Gives the ball to _Player (null frees it).
    void GiveBall(Player* _Player);
    // Advances game time without running the AI (no controller acts on its own here).
    void Wait(float _Seconds);

    MapManager* m_Map = nullptr;
    Ball* m_Ball = nullptr;
};
} // namespace Sidestep::Testing
