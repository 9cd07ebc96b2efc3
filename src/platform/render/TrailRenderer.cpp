#include "platform/render/TrailRenderer.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <glm/geometric.hpp>

namespace Sidestep
{
void TrailRenderer::LateUpdate() { Advance(Time::DeltaTime()); }

void TrailRenderer::Advance(float _Seconds)
{
    for (TrailPoint& point : m_Points)
        point.m_Age += _Seconds;
    while (!m_Points.empty() && m_Points.back().m_Age >= m_Time)
        m_Points.pop_back();
    if (!m_Emitting)
        return;
    const glm::vec3 position = GetTransform().Position();
    // The head point follows the object; a new one is only laid once it has moved far enough, so a
    // resting ball leaves no pile of points.
    const bool resting = !m_Points.empty() && glm::distance(m_Points.front().m_Position, position) < 1e-4f;
    if (resting || (m_Points.size() >= 2 && glm::distance(m_Points[1].m_Position, position) < m_MinVertexDistance))
    {
        m_Points.front().m_Position = position;
        m_Points.front().m_Age = 0.0f;
        return;
    }
    m_Points.push_front({position, 0.0f});
}
} // namespace Sidestep
