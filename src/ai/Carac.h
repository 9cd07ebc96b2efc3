#pragma once
// One characteristic's range for generated players: the value for a difficulty in [0, 1] runs from
// m_Min to m_Max, or the other way when a low value is the strong one (a reaction time).

namespace Sidestep
{
class Carac
{
public:
    float m_Min = 0.0f;
    float m_Max = 0.0f;
    float m_Average = 0.0f;
    float m_Step = 0.0f;
    bool m_IsHighValueStrong = true;

    float Value(float _Difficulty) const
    {
        return m_Min + (m_IsHighValueStrong ? _Difficulty : 1.0f - _Difficulty) * (m_Max - m_Min);
    }
};
} // namespace Sidestep
