#pragma once
// One camera preset (data/Cameras/*.json): where the camera sits in its holder during play, how far
// it pitches down, and the holder's yaw. A preset with a yaw above 0 turns the look-ahead off.

#include "platform/resources/FieldReader.h"

#include <glm/vec3.hpp>

namespace Sidestep
{
struct CameraData
{
    glm::vec3 m_Position{0.0f, 150.0f, -135.0f};
    float m_VerticalRotation = 46.0f;
    float m_HorizontalRotation = 0.0f;

    void Read(FieldReader& _Reader)
    {
        _Reader.ReadOptional("m_Position", m_Position);
        _Reader.ReadOptional("m_VerticalRotation", m_VerticalRotation);
        _Reader.ReadOptional("m_HorizontalRotation", m_HorizontalRotation);
        _Reader.CheckRange("m_Position", m_Position, -10000.0f, 10000.0f);
        _Reader.CheckRange("m_VerticalRotation", m_VerticalRotation, -360.0, 360.0);
        _Reader.CheckRange("m_HorizontalRotation", m_HorizontalRotation, -360.0, 360.0);
    }
};
} // namespace Sidestep
