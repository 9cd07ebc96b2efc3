#pragma once
// A ribbon left behind by its object (the ball in flight): points are dropped as the object moves
// and fade out after m_Time seconds of game time. Drawn by the renderer, facing the camera.

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <deque>

namespace Sidestep
{
struct TrailPoint
{
    glm::vec3 m_Position{0.0f};
    float m_Age = 0.0f;
};

class TrailRenderer : public Component
{
public:
    float m_Time = 0.35f;            // seconds a point lives
    float m_StartWidth = 3.0f;       // at the object
    float m_EndWidth = 0.0f;         // at the oldest point
    float m_MinVertexDistance = 1.0f;
    glm::vec4 m_StartColor{1.0f, 1.0f, 1.0f, 0.8f};
    glm::vec4 m_EndColor{1.0f, 1.0f, 1.0f, 0.0f};
    BlendMode m_Blend = BlendMode::Additive;

    bool IsEmitting() const { return m_Emitting; }
    // A trail that stops emitting lets its points fade; Clear removes them at once.
    void SetEmitting(bool _Emitting) { m_Emitting = _Emitting; }
    void Clear() { m_Points.clear(); }
    const std::deque<TrailPoint>& Points() const { return m_Points; }

    // Ages the points and drops a new one at the object; called every frame by LateUpdate.
    void Advance(float _Seconds);

protected:
    void OnEnable() override { m_Points.clear(); }
    void LateUpdate() override;

private:
    std::deque<TrailPoint> m_Points; // newest first
    bool m_Emitting = true;
};
} // namespace Sidestep
