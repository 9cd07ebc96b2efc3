#pragma once
// Counts the user's touchdowns, contacts with opponents and yards carried during one match. It sits on
// the user's player only and lives with the scene; nothing of it is stored.

#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "teams/StatsInfo.h"

#include <cstdint>
#include <vector>

namespace Sidestep
{
class Ball;
class MoveSystem;
class Player;
enum class Team : int32_t;

class StatsRecorder : public Component
{
public:
    const StatsInfo& Stats() const { return m_Stats; }

    void OnTackleOpponent() { ++m_Stats.m_Tackle; }
    void OnTouchDown(Team _Team, Player* _Scorer);
    void OnBallHolderChange(Player* _Holder, Player* _LastHolder, float _YardPosition);
    void OnDodge() { ++m_Stats.m_Dodge; }

protected:
    void Awake() override;

private:
    Ref<MoveSystem> m_MoveSystem;
    Ref<Player> m_Player;
    Ref<Ball> m_Ball;
    std::vector<Subscription> m_BallSubscriptions;
    StatsInfo m_Stats;
    float m_pickUpBallAt = 0.0f;
};
} // namespace Sidestep
