#include "presentation/CelebrationStages.h"

#include "platform/scene/GameObject.h"
#include "presentation/PlayerDresser.h"
#include "presentation/PlayerSkinController.h"

#include <string>

namespace Sidestep
{
namespace
{
// The result camera stands at about z = 96, 4 units up, looking back down the pitch (-z) and a
// little up; the shop camera at about z = -333, looking -z and down.
// The result screens cover most of the picture with translucent panels: the puppets stand far enough
// back that each shows whole, between and through them.
constexpr glm::vec3 c_UserSpot{0.0f, 0.0f, 40.0f};
constexpr glm::vec3 c_OpponentSpots[4] = {{-17.0f, 0.0f, 8.0f}, {17.0f, 0.0f, 8.0f}, {-33.0f, 0.0f, 0.0f}, {33.0f, 0.0f, 0.0f}};
// The shop camera looks down at the grass a few strides ahead: its puppet, smaller than life, stands
// where the camera's upper view shows it whole, above the shop's panels.
constexpr glm::vec3 c_ShopSpot{2.0f, 0.0f, -400.0f};
constexpr float c_ShopScale = 0.45f;
constexpr int c_Numbers[5] = {7, 22, 84, 31, 55};

void Place(GameObject& _Puppet, const glm::vec3& _Position, float _YawDegrees)
{
    _Puppet.GetTransform().SetLocalPosition(_Position);
    _Puppet.GetTransform().SetLocalRotation(EulerToQuat({0.0f, _YawDegrees, 0.0f}));
}
} // namespace

CelebrationStages CelebrationStages::Build(GameObject& _Manager)
{
    CelebrationStages stages;
    stages.m_CelebrationStage = GameObject::Create("CelebrationStage", &_Manager.GetTransform());
    Transform& stage = stages.m_CelebrationStage->GetTransform();
    // Everyone faces the camera (+z); the opponents turn in a little towards the user's puppet.
    Place(PlayerDresser::BuildPuppet(stage, "UserPuppet", c_Numbers[0])->GetGameObject(), c_UserSpot, 0.0f);
    for (int i = 0; i < 4; ++i)
        Place(PlayerDresser::BuildPuppet(stage, "OpponentPuppet" + std::to_string(i), c_Numbers[i + 1])->GetGameObject(), c_OpponentSpots[i],
              c_OpponentSpots[i].x < 0.0f ? 12.0f : -12.0f);

    stages.m_ShopStage = GameObject::Create("ShopStage", &_Manager.GetTransform());
    GameObject& shopPuppet = PlayerDresser::BuildPuppet(stages.m_ShopStage->GetTransform(), "ShopPuppet", 7)->GetGameObject();
    Place(shopPuppet, c_ShopSpot, 0.0f);
    shopPuppet.GetTransform().SetLocalScale(glm::vec3(c_ShopScale));
    return stages;
}
} // namespace Sidestep
