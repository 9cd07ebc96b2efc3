#pragma once
// The rank-up moment drawn in the screen where the player looks: over the result panel, a burst of
// light and confetti around the new rank's emblem, with "RANK UP!" and the new rank's name. It plays on
// real time (the game is stopped on result screens) and clears itself; the 3D confetti of the camera
// still plays behind the screens.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "progression/RankingInfo.h"

#include <string>
#include <vector>

namespace Sidestep
{
class GameObject;
class Image;
class Text;
class Transform;

class RankUpBurst : public Component
{
public:
    static constexpr float c_Duration = 2.4f;

    // Built over the whole of _Parent, which must lie over the result screens.
    static RankUpBurst* Build(Transform& _Parent);

    void Play(const RankingInfo& _NewRank);
    void Stop();
    bool IsPlaying() const;

    Ref<GameObject> m_Root;
    Ref<Image> m_Emblem;
    Ref<Text> m_Title;
    Ref<Text> m_RankName;

protected:
    void Update() override;

private:
    Ref<Image> m_Dim;
    Ref<Image> m_Glow;
    Ref<Image> m_Ring;
    std::vector<Ref<Image>> m_Confetti;
    float m_StartTime = 0.0f;
};
} // namespace Sidestep
