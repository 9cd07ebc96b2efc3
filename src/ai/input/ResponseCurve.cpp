/*
 * Keeps the keys sorted by time, which the binary search in Evaluate depends on.
 */
#include "ai/input/ResponseCurve.h"

#include <algorithm>

namespace Sidestep
{
ResponseCurve::ResponseCurve(std::vector<Key> _Keys) : m_Keys(std::move(_Keys))
{
    // Keys with equal times keep their given order.
    std::stable_sort(m_Keys.begin(), m_Keys.end(), [](const Key& _A, const Key& _B) { return _A.m_Time < _B.m_Time; });
}

float ResponseCurve::Evaluate(float _Time) const
{
    if (m_Keys.empty())
        return 0.0f;
    if (_Time <= m_Keys.front().m_Time)
        return m_Keys.front().m_Value;
    if (_Time >= m_Keys.back().m_Time)
        return m_Keys.back().m_Value;
    // The end checks above guarantee a key on both sides. Keys (0,0) and (2,10) at time 0.5 give
    // 2.5.
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), _Time,
                                       [](float _T, const Key& _Key) { return _T < _Key.m_Time; });
    const Key& after = *next;
    const Key& before = *(next - 1);
    const float span = after.m_Time - before.m_Time;
    if (span <= 0.0f)
        return after.m_Value;
    return before.m_Value + (after.m_Value - before.m_Value) * (_Time - before.m_Time) / span;
}
} // namespace Sidestep
