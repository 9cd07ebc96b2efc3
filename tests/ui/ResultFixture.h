#pragma once
// The whole game (see GameFixture), with helpers that bring a match to its end with a chosen score and
// read what the stand-in host was asked.

#include "match/GameManager.h"
#include "support/GameFixture.h"

#include <string>
#include <vector>

namespace Sidestep::Testing
{
class ResultFixture : public GameFixture
{
protected:
    using GameFixture::Tap;

    // A tap on the button of that name; false when no such button is shown where a finger can hit it.
    bool Tap(const std::string& _Name)
    {
        GameObject* object = Scene::Current().Find(_Name);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        if (!button || !object->ActiveInHierarchy() || !button->IsInteractableInHierarchy())
            return false;
        int clicks = 0;
        const EventHandle handle = button->onClick.Add([&clicks] { ++clicks; });
        TapAt(ReferenceToScreen(button->Element().Rect().Center()));
        // The button may be gone with a reloaded scene.
        if (GameObject* still = Scene::Current().Find(_Name); still == object)
            button->onClick.Remove(handle);
        return clicks > 0;
    }

    bool WaitForPhase(GamePhase _Phase, float _Seconds = 10.0f)
    {
        return RunUntil([this, _Phase] { return Phase() == _Phase; }, _Seconds);
    }

    // From the menu to a running kick-off, through the Play button.
    bool PlayFromMenu()
    {
        // The menu takes taps once its fade-in is over.
        Seconds(0.5f);
        return Tap("PlayButton") && WaitForPhase(GamePhase::KICKOFF, 3.0f);
    }

    // Scores as given, then lets the clock run out: the match ends as a real one does.
    void EndMatch(int _GoalsA, int _GoalsB)
    {
        GameManager* match = GameManager::Instance();
        for (int i = 0; i < _GoalsA + _GoalsB; ++i)
        {
            match->OnTouchDown(i < _GoalsA ? Team::A : Team::B, nullptr);
            ASSERT_TRUE(WaitForPhase(GamePhase::KICKOFF, 6.0f));
        }
        match->SetTime(1);
    }

    std::vector<std::string> HostMethods() const
    {
        std::vector<std::string> methods;
        for (const auto& call : m_Host->Calls())
            methods.push_back(call.m_Method + (call.m_Argument ? (*call.m_Argument ? "(true)" : "(false)") : ""));
        return methods;
    }

};
} // namespace Sidestep::Testing
