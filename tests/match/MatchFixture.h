#pragma once
// A game scene reduced to the flow core: phase machine, delayed actions, the match, its modes and
// the ranks, with the cohort chosen by the test. Records every phase entered.

#include "core/ActionDelay.h"
#include "core/ActionDelayManager.h"
#include "core/FSMManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Scene.h"
#include "progression/RankingManager.h"
#include "progression/SaveManager.h"
#include "progression/UserInfo.h"
#include "services/PublisherServices.h"
#include "support/EngineFixture.h"
#include "support/StandInWiring.h"

#include <optional>
#include <string>
#include <vector>

namespace Sidestep::Testing
{
class MatchFixture : public EngineFixture
{
protected:
    void Build(const std::optional<std::string>& _Cohort = std::nullopt)
    {
        PreferenceStore::OpenInMemory();
        if (_Cohort)
            PreferenceStore::SetString(c_CohortPreferenceKey, *_Cohort);
        ResetSave();
        GameObject* core = GameObject::Create("Core");
        m_Fsm = core->AddComponent<FSMManager>();
        core->AddComponent<ActionDelayManager>();
        GameObject* match = GameObject::Create("Match");
        m_Game = match->AddComponent<GameManager>();
        m_Modes = match->AddComponent<GameModeManager>();
        m_Ranking = match->AddComponent<RankingManager>();
        m_User = match->AddComponent<UserInfo>();
        m_Wiring.ConnectPhases(*m_Fsm, m_Game);
        m_Fsm->onGamePhaseChanged.Add([this](GamePhase _Phase) { m_Phases.push_back(_Phase); });
        AddObjects();
        Frames(1);
        m_Phases.clear();
    }

    // More of the scene, created after the flow core and before the first frame.
    virtual void AddObjects() {}

    void TearDown() override
    {
        EngineFixture::TearDown();
        PreferenceStore::OpenInMemory();
        ResetSave();
    }

    static void ResetSave()
    {
        SaveManager::ResetInstance();
        UserInfo::ReleasePersistentValues();
        RankingManager::ReleasePersistentValues();
    }

    void Play()
    {
        m_Fsm->ChangePhase(GamePhase::GAME);
        Frames(1);
    }
    void Seconds(float _Seconds) { Frames(static_cast<int>(_Seconds * 60.0f + 0.5f)); }
    GamePhase Phase() const { return m_Fsm->currentPhase(); }
    // What the break screen's skip does.
    void SkipBreak()
    {
        m_Modes->GetGameMode()->OnGameStopBreak();
        m_Fsm->ChangePhase(GamePhase::KICKOFF);
        Frames(1);
    }
    // A touchdown as the ball reports it.
    void Score(Team _Team) { m_Game->OnTouchDown(_Team, nullptr); }
    void ScoreAndKickOff(Team _Team)
    {
        Score(_Team);
        Seconds(3.2f);
    }
    // Plays on until the phase leaves KICKOFF (the clock ran out).
    void RunOutClock()
    {
        m_Engine->RunUntil([this] { return Phase() != GamePhase::KICKOFF; }, 60 * 400);
    }
    void SkipPendingDelays()
    {
        for (ActionDelay* delay : m_Engine->GetScene().FindObjectsOfType<ActionDelay>())
            delay->SkipDelayer();
    }
    bool Entered(GamePhase _Phase) const
    {
        for (GamePhase phase : m_Phases)
            if (phase == _Phase)
                return true;
        return false;
    }

    StandInWiring m_Wiring;
    FSMManager* m_Fsm = nullptr;
    GameManager* m_Game = nullptr;
    GameModeManager* m_Modes = nullptr;
    RankingManager* m_Ranking = nullptr;
    UserInfo* m_User = nullptr;
    std::vector<GamePhase> m_Phases;
};
} // namespace Sidestep::Testing
