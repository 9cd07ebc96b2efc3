#include "simulation/PitchData.h"

#include "simulation/PitchConstants.h"

namespace Sidestep
{
void PitchData::Read(FieldReader& _Reader)
{
    _Reader.ReadOptional("m_PitchSizeX", m_PitchSizeX);
    _Reader.ReadOptional("m_PitchSizeZ", m_PitchSizeZ);
    _Reader.ReadOptional("m_TouchDownPositionZ", m_TouchDownPositionZ);
    _Reader.ReadOptional("m_BallRadius", m_BallRadius);
    _Reader.ReadOptional("m_BallMass", m_BallMass);
    _Reader.ReadOptional("m_BallDrag", m_BallDrag);
    _Reader.ReadOptional("m_BallAngularDrag", m_BallAngularDrag);
    _Reader.ReadOptional("m_Gravity", m_Gravity);
    // Inside the walls is not enough: the kick-off line-up stands up to 180 across and 320 deep, each
    // team needs room to run past the other before its touchdown line, and a carrier crossing the line
    // at full speed (100 a second) must still be inside the area on the frame the touchdown is looked
    // at. A pitch outside these bounds plays a scoreless match into golden goal, which ends only on a
    // touchdown.
    _Reader.Check(m_PitchSizeX >= c_MinHalfWidth && m_PitchSizeX < Constants::Pitch::c_Width / 2.0f, "m_PitchSizeX",
                  "must be at least 200 (room for the kick-off line-up) and inside the side walls (below 311)");
    _Reader.Check(m_PitchSizeZ >= c_MinTouchDownLine + c_MinEndZoneDepth && m_PitchSizeZ < Constants::Pitch::c_Lenght / 2.0f,
                  "m_PitchSizeZ", "must be at least 370 (room for play and the end zones) and inside the end walls (below 650)");
    _Reader.Check(m_TouchDownPositionZ >= c_MinTouchDownLine && m_TouchDownPositionZ <= m_PitchSizeZ - c_MinEndZoneDepth,
                  "m_TouchDownPositionZ", "must be at least 350 (past the kick-off line-up) and at least 20 before m_PitchSizeZ, or no touchdown can be scored");
    _Reader.CheckRange("m_BallRadius", m_BallRadius, 0.1, 50.0);
    _Reader.CheckRange("m_BallMass", m_BallMass, 0.01, 1000.0);
    _Reader.CheckRange("m_BallDrag", m_BallDrag, 0.0, 100.0);
    _Reader.CheckRange("m_BallAngularDrag", m_BallAngularDrag, 0.0, 100.0);
    _Reader.CheckRange("m_Gravity", m_Gravity, -10000.0f, 10000.0f);
}
} // namespace Sidestep
