/*
 * Derives the defence and attack ranges from the four authored sets. Two small helpers each pick
 * one field out of all four sets, and the resulting lists replace the previous ones, so edits to
 * the sets show only after another build.
 */
#include "teams/PlayerGenerator.h"

namespace Sidestep
{
void PlayerGenerator::BuildCaracManager()
{
    // One range from the same field of the four sets; a reaction time is strong when it is short.
    auto move = [this](float MovementCaracData::*_Field) {
        // The order is minimum, maximum, average, step, which differs from the order the sets are
        // declared in.
        return Carac{m_MinMove.*_Field, m_MaxMove.*_Field, m_AverageMove.*_Field, m_StepMove.*_Field, true};
    };
    // Reaction times sit one struct deeper, where a single member pointer cannot reach, so an
    // accessor function is passed instead.
    auto reaction = [this](auto _Get) {
        return Carac{_Get(m_MinBehaviour), _Get(m_MaxBehaviour), _Get(m_AverageBehaviour), _Get(m_StepBehaviour), false};
    };
    m_CaracManager.m_DefCaracs = {
        move(&MovementCaracData::m_MaxSpeed),
        move(&MovementCaracData::m_AngularSpeedMax),
        move(&MovementCaracData::m_Acceleration),
        reaction([](const BehaviourCaracsData& _Data) { return _Data.m_DefendTouchDown.m_ReactionTime; }),
        reaction([](const BehaviourCaracsData& _Data) { return _Data.m_StraightToBall.m_ReactionTime; }),
    };
    m_CaracManager.m_AtkCaracs = {
        move(&MovementCaracData::m_MaxSpeed),
        move(&MovementCaracData::m_MaxSpeedWithBall),
        move(&MovementCaracData::m_AngularSpeedMax),
        move(&MovementCaracData::m_AngularSpeedWithBall),
        move(&MovementCaracData::m_Acceleration),
        move(&MovementCaracData::m_AccelerationWithBall),
        reaction([](const BehaviourCaracsData& _Data) { return _Data.m_DodgeNearestToSelf.m_ReactionTime; }),
    };
}
} // namespace Sidestep
