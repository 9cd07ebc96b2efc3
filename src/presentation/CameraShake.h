#pragma once
// Shakes its object (the camera under the camera rig) on hard impacts: five quick local moves that
// end back at the local origin. Advanced with the real frame time, so a shake runs at full speed in
// slow motion. A new shake starts alongside one in progress; the newest one has the last word.

#include "core/SingletonMB.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Sidestep
{
enum class ShakePower
{
    Light = 0,
    Medium = 1,
    Heavy = 2,
};

class CameraShake : public SingletonMB<CameraShake>
{
public:
    static constexpr float c_Light = 1.0f;
    static constexpr float c_Medium = 2.0f;
    static constexpr float c_Heavy = 3.0f;
    static constexpr float c_MoveDuration = 0.05f;
    static constexpr int c_MoveCount = 5;

    void Shake(ShakePower _ShakePower);
    bool IsShaking() const { return !m_Sequences.empty(); }
    static float Magnitude(ShakePower _ShakePower);

    // Advances every running sequence by _RealSeconds (Update passes the real frame time).
    void Advance(float _RealSeconds);

protected:
    void Update() override;

private:
    struct Sequence
    {
        float m_Magnitude = 0.0f;
        float m_Elapsed = 0.0f;
        int m_Move = -1;            // the move under way (-1 before the first frame)
        glm::vec3 m_From{0.0f};     // where the current move started
    };
    std::vector<Sequence> m_Sequences;
};
} // namespace Sidestep
