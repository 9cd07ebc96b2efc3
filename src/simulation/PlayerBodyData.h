#pragma once
// What every player body shares: the contact radius of its sphere collider, in world units. The ball
// touches the same sphere.

#include "platform/resources/FieldReader.h"

namespace Sidestep
{
struct PlayerBodyData
{
    float m_ColliderRadius = 5.0f;

    void Read(FieldReader& _Reader)
    {
        _Reader.ReadOptional("m_ColliderRadius", m_ColliderRadius);
        _Reader.CheckRange("m_ColliderRadius", m_ColliderRadius, 0.1, 50.0);
    }
};
} // namespace Sidestep
