/*
 * Builds a runner's scene object in one pass: pose first, then components, then tuning where the
 * scene has it, and last the child anchor that the player keeps for carrying the ball.
 */
#include "simulation/PlayerPrefab.h"

#include "platform/scene/GameObject.h"
#include "simulation/DodgeDetector.h"
#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "simulation/SimulationTuning.h"

namespace Sidestep
{
Player* PlayerPrefab::Instantiate(std::string _Name, const glm::vec3& _Position, const glm::quat& _Rotation, Transform* _Parent)
{
    GameObject* object = GameObject::Create(std::move(_Name), _Parent);
    object->GetTransform().SetPositionAndRotation(_Position, _Rotation);
    Player* player = object->AddComponent<Player>();
    PhysicBody* body = object->AddComponent<PhysicBody>();
    DodgeDetector* detector = object->AddComponent<DodgeDetector>();
    // A simulation built without the game's tuning (its own tests) keeps the components' defaults.
    if (const SimulationTuning* tuning = SimulationTuning::Optional())
    {
        body->SetColliderRadius(tuning->PlayerBody().m_ColliderRadius);
        detector->SetDetectionDistance(tuning->PlayerBody().m_DodgeDetectionDistance);
    }
    // Joins after the radius and detection distance are set; Player looks it up on first use.
    object->AddComponent<MoveSystem>();

    GameObject* anchor = GameObject::Create("BallAnchor", &object->GetTransform());
    // Local offset, so it turns with the player: unrotated and unscaled at (10, 0, 20), the anchor
    // sits at (10, 4, 24).
    anchor->GetTransform().SetLocalPosition(c_BallAnchorOffset);
    player->SetBallPosition(anchor);
    return player;
}
} // namespace Sidestep
