/*
 * Places tweens on a shared timeline and feeds each one its share of the elapsed time. Insert does
 * the placing for Append and Join, and grows the duration to cover the latest end.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Sidestep
{
Sequence& Sequence::Insert(float _AtTime, std::shared_ptr<Tween> _Tween)
{
    if (!_Tween)
        return *this;
    // A tween the runner already plays now belongs to this timeline only.
    Tweens::Release(_Tween.get());
    const float start = std::max(_AtTime, 0.0f);
    m_LastStart = start;
    // The part's length is read now, so a delay set on it afterwards does not move later parts.
    m_Duration = std::max(m_Duration, start + _Tween->TotalDuration());
    m_Parts.push_back({start, 0.0f, std::move(_Tween)});
    return *this;
}

Sequence& Sequence::Append(std::shared_ptr<Tween> _Tween) { return Insert(m_Duration, std::move(_Tween)); }

Sequence& Sequence::Join(std::shared_ptr<Tween> _Tween) { return Insert(m_LastStart, std::move(_Tween)); }

Sequence& Sequence::AppendInterval(float _Seconds)
{
    m_Duration += std::max(_Seconds, 0.0f);
    return *this;
}

// The callback has zero duration, so a tween appended next starts at the same moment.
Sequence& Sequence::AppendCallback(std::function<void()> _Action) { return Append(std::make_shared<CallbackTween>(std::move(_Action))); }

void Sequence::AdvanceInner(float _Elapsed)
{
    for (Part& part : m_Parts)
    {
        const float local = _Elapsed - part.m_Start;
        if (local < 0.0f || part.m_Tween->IsComplete() || part.m_Tween->IsKilled())
            continue;
        // A part starting at 1.0 gets 0.1, not 0.2, when the sequence moves from 0.9 to 1.1.
        const float delta = local - part.m_Consumed;
        part.m_Consumed = local;
        part.m_Tween->Advance(delta);
    }
}
} // namespace Sidestep
