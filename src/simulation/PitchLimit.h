#pragma once
// The invisible walls around the pitch: five box trigger volumes (two sides, two ends, a ceiling) that
// push any player who enters one back towards the centre line and knock him back. Everything else
// that enters them, the ball included, is let through.
//
// The volumes are the object's own box colliders (its children's too); the walls bring the missing
// ones themselves, so a bare object is a complete set of walls.

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Sidestep
{
class BoxCollider;

class PitchLimit : public Component
{
public:
    static constexpr int c_VolumeCount = 5;
    static constexpr float c_PushInDistance = 10.0f; // along x, towards the centre line, whatever the wall
    static constexpr float c_PushSpeed = 30.0f;
    static constexpr float c_BumpSpeed = 100.0f;

    // Places the first five volumes, in the object's own space, for walls _X wide, _Y high and _Z long.
    void Initialize(float _X, float _Y, float _Z);

    const glm::vec3& PitchLimits() const { return m_PitchLimits; }
    BoxCollider* Volume(int _Index) const;

    void OnTriggerEnter(Collider& _Other) override;

protected:
    void Awake() override;

private:
    glm::vec3 m_PitchLimits{0.0f};
    std::vector<Ref<BoxCollider>> m_Colliders;
};
} // namespace Sidestep
