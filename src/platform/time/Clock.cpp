/*
 * Measures frame lengths as differences of steady-clock readings; the first call has no earlier
 * reading and answers a sixtieth.
 */
#include "platform/time/Clock.h"

namespace Sidestep
{
double SystemClock::NextFrameDelta()
{
    const auto now = std::chrono::steady_clock::now();
    if (!m_Started)
    {
        m_Started = true;
        m_Last = now;
        return 1.0 / 60.0;
    }
    const double delta = std::chrono::duration<double>(now - m_Last).count();
    m_Last = now;
    return delta;
}
} // namespace Sidestep
