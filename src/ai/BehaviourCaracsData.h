#pragma once
// The AI's characteristics: reaction times (seconds of game time) and distances (world units) of the
// behaviours that have them. Authored values must lie in the ranges below; loading checks them. The
// defaults are the behaviours' starting values.

#include "ai/BehaviourConstants.h"
#include "platform/resources/FieldReader.h"

#include <string_view>

namespace Sidestep
{
namespace CaracRange
{
// Reads an optional float and checks that it lies in [_Min, _Max] (an ill-typed value is already an
// error of its own).
void Read(FieldReader& _Reader, std::string_view _Field, float& _Value, float _Min, float _Max);
} // namespace CaracRange

struct DefendTouchDownCarac
{
    float m_ReactionTime = Constants::BehaviourState::DefendTouchDown::c_UpdateDelay;
    float m_BallOffSetMin = Constants::BehaviourState::DefendTouchDown::c_BallOffSetMin;
    float m_BallOffSetMax = Constants::BehaviourState::DefendTouchDown::c_BallOffSetMax;
    float m_TouchDownOffsetMin = Constants::BehaviourState::DefendTouchDown::c_TouchDownOffsetMin;
    float m_TouchDownOffsetMax = Constants::BehaviourState::DefendTouchDown::c_TouchDownOffsetMax;

    void Read(FieldReader& _Reader)
    {
        CaracRange::Read(_Reader, "m_ReactionTime", m_ReactionTime, 0.0f, 1.0f);
        CaracRange::Read(_Reader, "m_BallOffSetMin", m_BallOffSetMin, 50.0f, 70.0f);
        CaracRange::Read(_Reader, "m_BallOffSetMax", m_BallOffSetMax, 70.0f, 100.0f);
        CaracRange::Read(_Reader, "m_TouchDownOffsetMin", m_TouchDownOffsetMin, 150.0f, 250.0f);
        CaracRange::Read(_Reader, "m_TouchDownOffsetMax", m_TouchDownOffsetMax, 250.0f, 350.0f);
    }
};

struct StraightToBallCarac
{
    float m_ReactionTime = Constants::BehaviourState::StraightToBall::c_UpdateDelay;

    void Read(FieldReader& _Reader) { CaracRange::Read(_Reader, "m_ReactionTime", m_ReactionTime, 0.0f, 1.0f); }
};

struct BumpNearestToBallCaracs
{
    float m_ReactionTime = Constants::BehaviourState::BumpNearestToBall::c_UpdateDelay;

    void Read(FieldReader& _Reader) { CaracRange::Read(_Reader, "m_ReactionTime", m_ReactionTime, 0.0f, 1.0f); }
};

struct DefendBallHolderCaracs
{
    // Block for the carrier (BlockForBallHolder) instead of escorting him.
    bool m_Block = false;

    void Read(FieldReader& _Reader) { _Reader.ReadOptional("m_Block", m_Block); }
};

struct PredictRushBallHolderCaracs
{
    // How far beyond the intercept point a rush aims.
    float m_RushStopDistance = 80.0f;
    // The tackle itself: within this distance of the carrier the player dives for where the carrier
    // will be and holds that line for m_LungeTime seconds (0: no dive, he follows the ball to the end).
    // A carrier who cuts once the dive has begun slips past him.
    float m_LungeDistance = 0.0f;
    float m_LungeTime = 0.5f;
    // How far ahead the dive reckons with the carrier's motion, in seconds of the time to reach him.
    float m_LungeLead = 1.0f;

    void Read(FieldReader& _Reader)
    {
        CaracRange::Read(_Reader, "m_RushStopDistance", m_RushStopDistance, 0.0f, 100.0f);
        CaracRange::Read(_Reader, "m_LungeDistance", m_LungeDistance, 0.0f, 100.0f);
        CaracRange::Read(_Reader, "m_LungeTime", m_LungeTime, 0.0f, 2.0f);
        CaracRange::Read(_Reader, "m_LungeLead", m_LungeLead, 0.0f, 2.0f);
    }
};

struct DodgeNearestToSelfCaracs
{
    float m_ReactionTime = Constants::BehaviourState::OrbitingBallHolder::c_UpdateDelay;
    float m_DetectionDistance = Constants::BehaviourState::DodgeNearestToSelf::c_DetectionDistance;

    void Read(FieldReader& _Reader)
    {
        CaracRange::Read(_Reader, "m_ReactionTime", m_ReactionTime, 0.0f, 1.0f);
        CaracRange::Read(_Reader, "m_DetectionDistance", m_DetectionDistance, 10.0f, 50.0f);
    }
};

struct BehaviourCaracsData
{
    DefendTouchDownCarac m_DefendTouchDown;
    StraightToBallCarac m_StraightToBall;
    BumpNearestToBallCaracs m_BumpNearestToBall;
    PredictRushBallHolderCaracs m_PredictRushBallHolder;
    DodgeNearestToSelfCaracs m_DodgeNearestToSelf;
    DefendBallHolderCaracs m_DefendBallHolder;

    void Read(FieldReader& _Reader)
    {
        _Reader.ReadOptional("m_DefendTouchDown", m_DefendTouchDown);
        _Reader.ReadOptional("m_StraightToBall", m_StraightToBall);
        _Reader.ReadOptional("m_BumpNearestToBall", m_BumpNearestToBall);
        _Reader.ReadOptional("m_PredictRushBallHolder", m_PredictRushBallHolder);
        _Reader.ReadOptional("m_DodgeNearestToSelf", m_DodgeNearestToSelf);
        _Reader.ReadOptional("m_DefendBallHolder", m_DefendBallHolder);
    }
};
} // namespace Sidestep
