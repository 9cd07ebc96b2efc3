#pragma once
// The flow core of the match with the screens of play on top, headless.

#include "match/MatchFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/UICanvas.h"
#include "ui/GameModeView.h"
#include "ui/HandsLoop.h"
#include "ui/ProgressionView.h"
#include "ui/TimeStopView.h"

namespace Sidestep::Testing
{
class UiMatchFixture : public MatchFixture
{
protected:
    void AddObjects() override
    {
        Input::Reset();
        Input::SetScreenSize(540, 960);
        GameObject* canvas = GameObject::Create("UI");
        canvas->AddComponent<UICanvas>();
        m_Hud = ProgressionView::Build(canvas->GetTransform());
        m_Hand = HandsLoop::Build(canvas->GetTransform());
        m_TimeStop = TimeStopView::Build(canvas->GetTransform());
        m_Break = GameModeView::Build(canvas->GetTransform());
        // As the game connects the HUD to the match.
        m_Game->OnClockShown.Add([this](int _TimeLeft, bool _IsGoldenGoal) { m_Hud->SetProgression(_TimeLeft, _IsGoldenGoal); });
        m_Game->OnScoreShown.Add([this](Team _Team, int _Score) { m_Hud->SetTeamScore(_Team, _Score); });
    }
    void TearDown() override
    {
        MatchFixture::TearDown();
        Input::Reset();
    }

    ProgressionView* m_Hud = nullptr;
    HandsLoop* m_Hand = nullptr;
    TimeStopView* m_TimeStop = nullptr;
    GameModeView* m_Break = nullptr;
};
} // namespace Sidestep::Testing
