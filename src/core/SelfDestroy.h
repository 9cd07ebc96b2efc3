#pragma once
// Removes its object a fixed time of game time after creation.

#include "platform/scene/Component.h"

namespace Sidestep
{
class SelfDestroy : public Component
{
public:
    float m_Delay = 1.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    float m_Time = 0.0f;
};
} // namespace Sidestep
