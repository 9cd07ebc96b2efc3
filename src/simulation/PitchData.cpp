/*
 * Fills the pitch tuning from authored fields, then checks it; the reads come first because some
 * checks compare one field with another.
 */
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
    // Strict on both ends: with a width of 622 the half-width must stay under 311, so the default
    // 300 passes and 311 itself is rejected.
    _Reader.Check(m_PitchSizeX > 0.0f && m_PitchSizeX < Constants::Pitch::c_Width / 2.0f, "m_PitchSizeX",
                  "must be above 0 and inside the side walls (below 311)");
    _Reader.Check(m_PitchSizeZ > 0.0f && m_PitchSizeZ < Constants::Pitch::c_Lenght / 2.0f, "m_PitchSizeZ",
                  "must be above 0 and inside the end walls (below 650)");
    // Depends on the length just read: the default 542 fits under 640, but data that shortens
    // m_PitchSizeZ to 500 must move the touchdown line too.
    _Reader.Check(m_TouchDownPositionZ > 0.0f && m_TouchDownPositionZ < m_PitchSizeZ, "m_TouchDownPositionZ",
                  "must be above 0 and below m_PitchSizeZ, or no touchdown can be scored");
    _Reader.CheckRange("m_BallRadius", m_BallRadius, 0.1, 50.0);
    _Reader.CheckRange("m_BallMass", m_BallMass, 0.01, 1000.0);
    _Reader.CheckRange("m_BallDrag", m_BallDrag, 0.0, 100.0);
    _Reader.CheckRange("m_BallAngularDrag", m_BallAngularDrag, 0.0, 100.0);
    _Reader.CheckRange("m_Gravity", m_Gravity, -10000.0f, 10000.0f);
}
} // namespace Sidestep
