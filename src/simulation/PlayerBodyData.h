#pragma once
// What every player body shares: the contact radius of its sphere collider, in world units (the ball
// touches the same sphere), and the range within which a carrier watches the opponents in front of it
// for a dodge.

#include "platform/resources/FieldReader.h"

namespace Sidestep
{
struct PlayerBodyData
{
    float m_ColliderRadius = 5.0f;
    float m_DodgeDetectionDistance = 25.0f;

    void Read(FieldReader& _Reader)
    {
        _Reader.ReadOptional("m_ColliderRadius", m_ColliderRadius);
        _Reader.CheckRange("m_ColliderRadius", m_ColliderRadius, 0.1, 50.0);
        _Reader.ReadOptional("m_DodgeDetectionDistance", m_DodgeDetectionDistance);
        _Reader.CheckRange("m_DodgeDetectionDistance", m_DodgeDetectionDistance, 0.1, 1000.0);
    }
};
} // namespace Sidestep
