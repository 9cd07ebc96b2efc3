#pragma once
// The ranges of the defence and attack characteristics of generated players. Built by the player
// generator; no AI decision reads it.

#include "ai/Carac.h"

#include <vector>

namespace Sidestep
{
class CaracManager
{
public:
    std::vector<Carac> m_DefCaracs;
    std::vector<Carac> m_AtkCaracs;
};
} // namespace Sidestep
