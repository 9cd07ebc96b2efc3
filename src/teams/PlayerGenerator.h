#pragma once
// The ranges of generated players' characteristics, from four authored sets (step, minimum, average,
// maximum) of movement and of AI characteristics: 5 defence and 7 attack ranges. Built at creation;
// no game decision consults it yet.

#include "ai/BehaviourCaracsData.h"
#include "ai/CaracManager.h"
#include "platform/scene/Component.h"
#include "simulation/MovementCaracData.h"

namespace Sidestep
{
class PlayerGenerator : public Component
{
public:
    MovementCaracData m_StepMove;
    BehaviourCaracsData m_StepBehaviour;
    MovementCaracData m_MinMove;
    BehaviourCaracsData m_MinBehaviour;
    MovementCaracData m_AverageMove;
    BehaviourCaracsData m_AverageBehaviour;
    MovementCaracData m_MaxMove;
    BehaviourCaracsData m_MaxBehaviour;

    const CaracManager& GetCaracManager() const { return m_CaracManager; }
    void BuildCaracManager();

protected:
    void Awake() override { BuildCaracManager(); }

private:
    CaracManager m_CaracManager;
};
} // namespace Sidestep
