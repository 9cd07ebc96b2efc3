/*
 * Turns each awaitable into the CoroutineWait record the scheduler checks later. co_await calls
 * Fill on the coroutine's promise, storing a deadline or condition where there is one and a frame
 * number that decides the earliest frame in which it may resume.
 */
#include "platform/tasks/Coroutine.h"

#include "platform/time/Time.h"

namespace Sidestep
{
namespace Detail
{
long long CurrentFrame() { return Time::FrameCount(); }
// Reads the frame's clock directly, because GameTime() would answer the fixed-step clock inside a
// fixed step.
double ScaledNow() { return Time::Mutable().m_GameTime; }
double RealNow() { return Time::RealtimeSinceStartup(); }
} // namespace Detail

void WaitForSeconds::Fill(CoroutineWait& _Wait) const
{
    _Wait = {CoroutineWait::Kind::ScaledUntil, Detail::ScaledNow() + m_Seconds, Detail::CurrentFrame(), {}};
}

void WaitForSecondsRealtime::Fill(CoroutineWait& _Wait) const
{
    _Wait = {CoroutineWait::Kind::RealUntil, Detail::RealNow() + m_Seconds, Detail::CurrentFrame(), {}};
}

void NextFrame::Fill(CoroutineWait& _Wait) const { _Wait = {CoroutineWait::Kind::NextFrame, 0.0, Detail::CurrentFrame(), {}}; }

void EndOfFrame::Fill(CoroutineWait& _Wait) const
{
    // Asked for from the end-of-frame stage itself, it means the end of the next frame.
    const long long frame = Detail::CurrentFrame() + (Detail::InEndOfFrameStage() ? 1 : 0);
    _Wait = {CoroutineWait::Kind::EndOfFrame, 0.0, frame, {}};
}

void WaitUntil::Fill(CoroutineWait& _Wait) const { _Wait = {CoroutineWait::Kind::Until, 0.0, Detail::CurrentFrame(), m_Condition}; }
} // namespace Sidestep
