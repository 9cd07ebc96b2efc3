/*
 * Tests the elapsed game time on each update; at exactly m_Delay the object still stays.
 */
#include "core/SelfDestroy.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace Sidestep
{
void SelfDestroy::Awake() { m_Time = Time::GameTime(); }

void SelfDestroy::Update()
{
    if (m_Delay < Time::GameTime() - m_Time)
        GameObject::Destroy(&GetGameObject());
}
} // namespace Sidestep
