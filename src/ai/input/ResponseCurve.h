#pragma once
// A response curve through keys (time, value), linear between keys and flat beyond the end keys.
// The default is the identity on [0, 1].

#include <vector>

namespace Sidestep
{
class ResponseCurve
{
public:
    struct Key
    {
        float m_Time = 0.0f;
        float m_Value = 0.0f;
    };

    ResponseCurve() : m_Keys{{0.0f, 0.0f}, {1.0f, 1.0f}} {}
    // Keys in any order; they are sorted by time.
    explicit ResponseCurve(std::vector<Key> _Keys);

    float Evaluate(float _Time) const;

private:
    std::vector<Key> m_Keys;
};
} // namespace Sidestep
