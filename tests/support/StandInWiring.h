#pragma once
// The connections the game's scene builder makes, for fixtures that build a few parts alone: each part a
// fixture creates is connected to these stand-ins (or to the fixture's own parts), so that an unconnected
// part stays a loud failure in tests as in the game. The stand-ins record what they are asked.

#include "core/FSMManager.h"
#include "match/GameManager.h"
#include "platform/scene/GameObject.h"
#include "progression/IEquipAnalytics.h"
#include "progression/InventoryManager.h"
#include "services/PublisherPhaseEffects.h"
#include "simulation/MoveSlots.h"
#include "simulation/MoveSystem.h"
#include "teams/PlayerManager.h"
#include "teams/TeamGenerator.h"
#include "teams/TeamSlots.h"

#include <functional>
#include <string>
#include <vector>

namespace Sidestep::Testing
{
class StandInWiring : public IMatchScore, public IMatchAnalytics, public IEquipAnalytics,
                      public INameDisplay, public IAutoRun
{
public:
    float TeamAScore() const override { return m_TeamAScore; }
    void TrackMatchResult(const char* _Result) override { m_MatchResults.emplace_back(_Result); }
    void TrackEquipItem(const UnlockableData& _Item) override
    {
        if (m_OnEquip)
            m_OnEquip(_Item);
    }
    bool ShowNames() const override { return m_ShowNames; }
    bool IsAutoRun() const override { return m_AutoRun; }

    // The phase machine with the publisher's effects; team A's score from _Score (else m_TeamAScore).
    void ConnectPhases(FSMManager& _Fsm, const IMatchScore* _Score = nullptr)
    {
        auto* effects = _Fsm.GetGameObject().AddComponent<PublisherPhaseEffects>();
        effects->ConnectScore(_Score ? *_Score : *this);
        effects->ConnectAnalytics(*this);
        _Fsm.ConnectPhaseEffects(*effects);
    }
    void ConnectInventory(InventoryManager& _Inventory) { _Inventory.ConnectEquipAnalytics(*this); }
    void ConnectPlayers(PlayerManager& _Players)
    {
        _Players.ConnectNameDisplay(*this);
        _Players.ConnectAutoRun(*this);
    }
    // The teams to the match, as the game connects them: the generator reads the series, a game start
    // dresses the teams again and shows the banners.
    static void ConnectTeamsToMatch(PlayerManager& _Players, GameManager& _Match)
    {
        if (TeamGenerator* generator = _Players.GetComponent<TeamGenerator>())
            generator->ConnectSeriesProgress(_Match);
        _Match.OnGameStart.Add([&_Players] { _Players.OnGameStart(); });
    }
    void ConnectMove(MoveSystem& _Move)
    {
        _Move.ConnectAutoRun(*this);
    }

    float m_TeamAScore = 0.0f;
    std::vector<std::string> m_MatchResults;
    std::function<void(const UnlockableData&)> m_OnEquip;
    bool m_ShowNames = true;
    bool m_AutoRun = false;
};

} // namespace Sidestep::Testing
