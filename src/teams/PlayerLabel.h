#pragma once
// The floating label over a player: a flag and a name. The label is its own child object, so hiding
// the names hides that object only.

#include "platform/scene/Component.h"

#include <string>

namespace Sidestep
{
class PlayerLabel : public Component
{
public:
    void SetLabel(const std::string& _Flag, const std::string& _Name)
    {
        m_Flag = _Flag;
        m_LabelName = _Name;
    }
    const std::string& Flag() const { return m_Flag; }
    const std::string& LabelName() const { return m_LabelName; }

private:
    std::string m_Flag;      // the flag image's name
    std::string m_LabelName; // the text shown
};
} // namespace Sidestep
