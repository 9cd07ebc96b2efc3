#pragma once
// The player template: one scene object carrying, in this order (later components find earlier ones
// when they are created), Player, PhysicBody, DodgeDetector and MoveSystem, plus a child anchor where
// the ball sits while the player carries it. The creator then sets team, type and spawn spot, adds
// the controller and calls MoveSystem::Initialize.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace Sidestep
{
class Player;
class Transform;

class PlayerPrefab
{
public:
    // Where the ball rides, in the player's own space.
    static constexpr glm::vec3 c_BallAnchorOffset{0.0f, 4.0f, 4.0f};

    // The collider radius comes from the simulation tuning when the scene has one.
    static Player* Instantiate(std::string _Name, const glm::vec3& _Position, const glm::quat& _Rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                               Transform* _Parent = nullptr);
};
} // namespace Sidestep
