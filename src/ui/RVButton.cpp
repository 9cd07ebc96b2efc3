/*
 * Runs a countdown from a stamped start time: each Update works out the fill from the unscaled
 * seconds passed, so slow frames do not lengthen it.
 */
#include "ui/RVButton.h"

#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace Sidestep
{
void RVButton::StartCountDownAnimation()
{
    StopCountdownAnimation();
    m_StartTime = Time::UnscaledTime();
    m_Running = true;
    if (Image* outline = m_Outline.Get())
        outline->m_FillAmount = 1.0f;
}

void RVButton::StopCountdownAnimation() { m_Running = false; }

void RVButton::Update()
{
    if (!m_Running)
        return;
    const float elapsed = Time::UnscaledTime() - m_StartTime;
    // Leaves before writing the fill, so the last sliver stays.
    if (elapsed >= c_CountDownSeconds)
    {
        m_Running = false;
        return;
    }
    if (Image* outline = m_Outline.Get())
        outline->m_FillAmount = 1.0f - elapsed / c_CountDownSeconds;
}
} // namespace Sidestep
