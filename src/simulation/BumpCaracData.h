#pragma once
// Knock-back speeds of one character, world units per second.

#include "platform/resources/FieldReader.h"

namespace Sidestep
{
struct BumpCaracData
{
    float m_LightBumpStrength = 10.0f;
    float m_StrongBumpStrength = 100.0f;

    void Read(FieldReader& _Reader)
    {
        _Reader.ReadOptional("m_LightBumpStrength", m_LightBumpStrength);
        _Reader.ReadOptional("m_StrongBumpStrength", m_StrongBumpStrength);
        _Reader.Check(m_LightBumpStrength >= 0.0f, "m_LightBumpStrength", "must not be negative");
        _Reader.Check(m_StrongBumpStrength >= 0.0f, "m_StrongBumpStrength", "must not be negative");
    }
};
} // namespace Sidestep
