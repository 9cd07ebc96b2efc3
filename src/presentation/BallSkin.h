#pragma once
// One alternative ball model: shown exactly when it is the equipped (or previewed) ball skin, and its
// trail follows the ball's trail event (cleared when it goes off, so a new trail never starts where
// the old one ended).

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace Sidestep
{
class Ball;
class BallSkinData;
class InventoryManager;
class TrailRenderer;

class BallSkin : public Component
{
public:
    explicit BallSkin(int _SkinID) : m_SkinID(_SkinID) {}

    int SkinID() const { return m_SkinID; }
    void ActivateTrail(bool _IsActive);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBallSkinChanged(const BallSkinData& _Skin);

    int m_SkinID = 0;
    Ref<TrailRenderer> m_TrailRenderer;
    Ref<Ball> m_Ball;
    Ref<InventoryManager> m_InventoryManager;
    EventHandle m_SkinHandle = 0;
    EventHandle m_TrailHandle = 0;
};
} // namespace Sidestep
