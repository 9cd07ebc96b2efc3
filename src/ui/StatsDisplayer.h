#pragma once
// The user's figures of the match on a result screen: touchdowns, tackles, yards carried, dodges.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace Sidestep
{
class Text;
class Transform;
struct StatsInfo;

class StatsDisplayer : public Component
{
public:
    // A card of four figures with their captions.
    static StatsDisplayer* Build(Transform& _Parent, const char* _Name, float _Y);

    void DisplayStats(const StatsInfo& _Stats);

    Ref<Text> m_Touchdowns;
    Ref<Text> m_Tackles;
    Ref<Text> m_Yards;
    Ref<Text> m_Dodges;
};
} // namespace Sidestep
