#pragma once
// One row of the rank table. m_XP is what completing the rank costs; the last row's cost is also
// the price of every champion level beyond it, so it must stay positive.

#include "platform/resources/FieldReader.h"

#include <glm/vec4.hpp>

#include <string>

namespace Sidestep
{
struct Rank
{
    std::string m_RankName;
    std::string m_RankVisual; // emblem sprite name
    int m_XP = 10;
    glm::vec4 m_RankColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Read(FieldReader& _Reader)
    {
        _Reader.Read("m_RankName", m_RankName);
        _Reader.ReadOptional("m_RankVisual", m_RankVisual);
        if (_Reader.Read("m_XP", m_XP))
            _Reader.Check(m_XP > 0, "m_XP", "must be above 0");
        _Reader.ReadOptional("m_RankColor", m_RankColor);
    }
};
} // namespace Sidestep
