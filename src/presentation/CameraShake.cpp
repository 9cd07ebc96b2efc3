#include "presentation/CameraShake.h"

#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Sidestep
{
float CameraShake::Magnitude(ShakePower _ShakePower)
{
    switch (_ShakePower)
    {
    case ShakePower::Light: return c_Light;
    case ShakePower::Medium: return c_Medium;
    case ShakePower::Heavy: return c_Heavy;
    }
    return c_Light;
}

void CameraShake::Shake(ShakePower _ShakePower)
{
    Sequence sequence;
    sequence.m_Magnitude = Magnitude(_ShakePower);
    m_Sequences.push_back(sequence);
}

void CameraShake::Update() { Advance(Time::UnscaledDeltaTime()); }

void CameraShake::Advance(float _RealSeconds)
{
    Transform& transform = GetTransform();
    for (Sequence& sequence : m_Sequences)
    {
        const float m = sequence.m_Magnitude;
        const glm::vec3 targets[c_MoveCount] = {{m, 0, 0}, {m, 0, m}, {0, m, 0}, {0, m, m}, {0, 0, 0}};
        sequence.m_Elapsed += _RealSeconds;
        const int move = std::min(int(sequence.m_Elapsed / c_MoveDuration), c_MoveCount - 1);
        // The first move starts where the object is when the shake begins, each later one where its
        // predecessor ended (a long frame may skip moves: the pose stays on the path).
        if (move != sequence.m_Move)
        {
            sequence.m_From = sequence.m_Move < 0 && move == 0 ? transform.LocalPosition() : (move > 0 ? targets[move - 1] : sequence.m_From);
            sequence.m_Move = move;
        }
        const float t = std::clamp((sequence.m_Elapsed - float(move) * c_MoveDuration) / c_MoveDuration, 0.0f, 1.0f);
        // A finished move lands exactly on its target: the last one must leave the camera at the origin.
        const bool finished = sequence.m_Elapsed >= c_MoveDuration * float(c_MoveCount);
        transform.SetLocalPosition(t >= 1.0f || finished ? targets[move] : glm::mix(sequence.m_From, targets[move], t));
    }
    std::erase_if(m_Sequences, [](const Sequence& _Sequence) { return _Sequence.m_Elapsed >= c_MoveDuration * float(c_MoveCount); });
}
} // namespace Sidestep
