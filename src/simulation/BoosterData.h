#pragma once
// One booster of a character: when active, a boost sets the body's speed to m_Speed at once.

#include "platform/resources/FieldReader.h"

namespace Sidestep
{
struct BoosterData
{
    bool m_IsBoostActive = false;
    float m_Speed = 150.0f;

    void Read(FieldReader& _Reader)
    {
        _Reader.ReadOptional("m_IsBoostActive", m_IsBoostActive);
        _Reader.ReadOptional("m_Speed", m_Speed);
        _Reader.CheckRange("m_Speed", m_Speed, 0.0, 2000.0);
    }
};
} // namespace Sidestep
