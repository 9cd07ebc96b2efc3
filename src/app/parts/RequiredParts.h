#pragma once
// The parts the "Game" scene cannot do without. The scene builder checks them once every part is
// created: a missing one stops the game with the one line "Missing part: <Type>" (see core/Wiring.h).

#include <string_view>
#include <vector>

namespace Sidestep
{
class Component;
}

namespace Sidestep::SceneParts
{
struct RequiredPart
{
    std::string_view m_Name;
    // Throws MissingPart naming the part when the loaded scene lacks it.
    void (*m_Check)();
    // The part's component in the loaded scene, or null.
    Component* (*m_Find)();
};

const std::vector<RequiredPart>& RequiredParts();
void CheckRequiredParts();
} // namespace Sidestep::SceneParts
