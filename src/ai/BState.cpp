/*
 * Converts behaviours to their names and reads them back from data fields. The switch and the
 * reader's table are separate lists kept in step by hand, so a new enumerator needs an entry in
 * both, with the same spelling.
 */
#include "ai/BState.h"

namespace Sidestep
{
// The switch has no default label, which lets compilers that check enum switches warn about a
// missing enumerator. A value outside the enum, such as 9, falls through to "Unknown", a name the
// reader's table does not contain.
std::string_view ToString(BState _State)
{
    switch (_State)
    {
    case BState::StandBy: return "StandBy";
    case BState::BumpNearestToBall: return "BumpNearestToBall";
    case BState::PredictRushBallHolder: return "PredictRushBallHolder";
    case BState::DodgeNearestToSelf: return "DodgeNearestToSelf";
    case BState::StraightToTouchdown: return "StraightToTouchdown";
    case BState::StraightToBall: return "StraightToBall";
    case BState::DefendTouchDown: return "DefendTouchDown";
    case BState::DefendBallHolder: return "DefendBallHolder";
    case BState::OrbitingBallHolder: return "OrbitingBallHolder";
    }
    return "Unknown";
}

bool ReadBState(FieldReader& _Reader, std::string_view _Field, BState& _Value)
{
    return _Reader.Read(_Field, _Value,
                        {
                            {"StandBy", BState::StandBy},
                            {"BumpNearestToBall", BState::BumpNearestToBall},
                            {"PredictRushBallHolder", BState::PredictRushBallHolder},
                            {"DodgeNearestToSelf", BState::DodgeNearestToSelf},
                            {"StraightToTouchdown", BState::StraightToTouchdown},
                            {"StraightToBall", BState::StraightToBall},
                            {"DefendTouchDown", BState::DefendTouchDown},
                            {"DefendBallHolder", BState::DefendBallHolder},
                            {"OrbitingBallHolder", BState::OrbitingBallHolder},
                        });
}
} // namespace Sidestep
