#pragma once
// The pitch tuning ("Pitch/Pitch"): the playable area the ball may not leave, the touchdown lines,
// the ball itself and the world's gravity. World units are about 10 cm: players run at up to 100 units
// a second, so gravity is ten times the metric figure.
//
// The walls stand at ±311 (x) and ±650 (z), so the playable area lies inside them, and a touchdown
// line must lie before the end of the playable area, or no carrier could ever score: the ball is
// taken from a carrier who leaves the area before the touchdown is looked at.

#include "platform/resources/FieldReader.h"

#include <glm/vec3.hpp>

namespace Sidestep
{
struct PitchData
{
    static constexpr const char* c_Path = "Pitch/Pitch";
    static constexpr float c_MinHalfWidth = 200.0f;
    static constexpr float c_MinTouchDownLine = 350.0f;
    static constexpr float c_MinEndZoneDepth = 20.0f;

    float m_PitchSizeX = 300.0f;          // half-width of the playable area
    float m_PitchSizeZ = 640.0f;          // half-length of the playable area
    float m_TouchDownPositionZ = 542.0f;  // distance of both touchdown lines from the centre line
    float m_BallRadius = 2.0f;
    float m_BallMass = 1.0f;
    float m_BallDrag = 0.1f;
    float m_BallAngularDrag = 0.5f;
    glm::vec3 m_Gravity{0.0f, -98.1f, 0.0f};

    void Read(FieldReader& _Reader);
};
} // namespace Sidestep
