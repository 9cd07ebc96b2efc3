/*
 * Holds two knock-back speeds that can be overridden from optional data fields.
 */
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
        // Checked after the reads so the loaded values are tested, each alone: nothing here
        // requires light to be below strong.
        _Reader.CheckRange("m_LightBumpStrength", m_LightBumpStrength, 0.0, 10000.0);
        _Reader.CheckRange("m_StrongBumpStrength", m_StrongBumpStrength, 0.0, 10000.0);
    }
};
} // namespace Sidestep
