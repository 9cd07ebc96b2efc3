#pragma once
// The stages of the celebration manager, as children of _Manager (before the manager is added):
// the result stage, seen by the result screens' camera (the user's puppet in front, the four
// opponents beside and behind it), and the shop stage, seen by the shop's camera (one puppet).

namespace Sidestep
{
class GameObject;

struct CelebrationStages
{
    GameObject* m_CelebrationStage = nullptr;
    GameObject* m_ShopStage = nullptr;

    static CelebrationStages Build(GameObject& _Manager);
};
} // namespace Sidestep
