/*
 * Drives a tween through delay, start, progress and completion, all from Advance. Subclasses
 * supply the effect through Begin, Apply or AdvanceInner, and the killed and complete flags are
 * final: once either is set, Advance does nothing more.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

namespace Sidestep
{
Tween& Tween::SetDelay(float _Delay)
{
    m_Delay = std::max(_Delay, 0.0f);
    return *this;
}

Tween& Tween::SetEase(Ease _Ease)
{
    m_Ease = _Ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> _OnComplete)
{
    m_OnComplete = std::move(_OnComplete);
    return *this;
}

Tween& Tween::SetTarget(const Object* _Target)
{
    m_Target = _Target ? _Target->Liveness() : nullptr;
    return *this;
}

bool Tween::HasTarget(const Object* _Target) const { return m_Target && m_Target->m_Object == _Target; }

// A tween without a target counts as alive.
bool Tween::TargetAlive() const { return !m_Target || m_Target->m_Object; }

void Tween::Complete()
{
    if (m_Killed || m_Complete)
        return;
    // The extra second covers float rounding, and Advance clamps the inner time. With 1.5 in total
    // and 0.2 elapsed it passes 2.3.
    Advance(TotalDuration() - m_Elapsed + 1.0f);
}

bool Tween::Advance(float _Delta)
{
    if (m_Killed || m_Complete)
        return true;
    if (!TargetAlive())
    {
        m_Killed = true;
        return true;
    }
    m_Elapsed += std::max(_Delta, 0.0f);
    if (m_Elapsed < m_Delay)
        return false;
    if (!m_Begun)
    {
        m_Begun = true;
        Begin();
        // Begin can run outside code, such as a callback's action, which may kill this tween.
        if (m_Killed)
            return true;
    }
    const float inner = std::min(m_Elapsed - m_Delay, m_Duration);
    AdvanceInner(inner);
    if (m_Elapsed - m_Delay < m_Duration || m_Killed)
        return m_Killed;
    // Set before the callback, so a Complete() made inside it returns at once instead of running
    // it again.
    m_Complete = true;
    if (m_OnComplete)
        m_OnComplete();
    return true;
}

FloatTween::FloatTween(std::function<float()> _Getter, float _From, float _To, float _Duration, std::function<void(float)> _Setter)
    : Tween(_Duration), m_Getter(std::move(_Getter)), m_Setter(std::move(_Setter)), m_From(_From), m_To(_To)
{
}

void FloatTween::Begin()
{
    if (m_Getter)
        m_From = m_Getter();
}

void FloatTween::Apply(float _Eased)
{
    if (m_Setter && TargetAlive())
        m_Setter(m_From + (m_To - m_From) * _Eased);
}
} // namespace Sidestep
