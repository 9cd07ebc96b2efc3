#include "core/UpdateDelayer.h"

#include "platform/time/Time.h"

namespace Sidestep
{
bool UpdateDelayer::IsUpdateReady() const { return m_UpdateDelay < Time::GameTime() - m_LastUpdateTime; }

void UpdateDelayer::Update(const std::function<void()>& _Action)
{
    if (!IsUpdateReady())
        return;
    m_LastUpdateTime = Time::GameTime();
    _Action();
}
} // namespace Sidestep
