/*
 * Stamp moves the last run time only on success, so refused calls never postpone the next run.
 */
#include "core/UpdateDelayer.h"

#include "platform/time/Time.h"

namespace Sidestep
{
bool UpdateDelayer::IsUpdateReady() const { return m_UpdateDelay < Time::GameTime() - m_LastUpdateTime; }

bool UpdateDelayer::Stamp()
{
    if (!IsUpdateReady())
        return false;
    m_LastUpdateTime = Time::GameTime();
    return true;
}
} // namespace Sidestep
