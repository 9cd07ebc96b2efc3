#pragma once
// The whole game booted headless with a fresh in-memory save and the stand-in host, driven as a
// player would: taps land on the pixel centre of a button and go through the input layer. Helpers
// bring a match to its end with a chosen score.

#include "app/GameApp.h"
#include "core/FSMManager.h"
#include "core/GameManager.h"
#include "platform/host/StandInHost.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIElement.h"
#include "platform/ui/UIScreen.h"
#include "platform/window/Window.h"
#include "progression/RankingManager.h"
#include "progression/SaveManager.h"
#include "progression/UserInfo.h"
#include "services/ADManager.h"
#include "services/PublisherServices.h"
#include "support/EngineFixture.h"
#include "ui/NicknameInputField.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Sidestep::Testing
{
class ResultFixture : public EngineFixture
{
protected:
    static constexpr int c_Width = 540;
    static constexpr int c_Height = 960;

    void Boot(const std::optional<std::string>& _Cohort = std::nullopt, const std::string& _VideoAnswer = "1", bool _WithWindow = false)
    {
        PreferenceStore::OpenInMemory();
        if (_Cohort)
            PreferenceStore::SetString(c_CohortPreferenceKey, *_Cohort);
        ReleaseSave();
        auto host = std::make_unique<StandInHost>(_VideoAnswer);
        m_Host = host.get();
        HostActivity::Install(std::move(host));
        ADManager::KeepLog(true);
        PublisherServices::ResetRecord();
        Input::Reset();
        if (_WithWindow)
        {
            WindowOptions options;
            options.m_Width = c_Width;
            options.m_Height = c_Height;
            options.m_Offscreen = true;
            options.m_VSync = false;
            std::string error;
            std::unique_ptr<Window> window = Window::Create(options, error);
            ASSERT_TRUE(window) << error;
            m_Window = m_Engine->AddSystem(std::move(window));
        }
        else
            Input::SetScreenSize(c_Width, c_Height);
        GameApp::Boot(*m_Engine);
        Frames(3);
    }

    void TearDown() override
    {
        EngineFixture::TearDown();
        m_Window = nullptr;
        HostActivity::Install(nullptr);
        PreferenceStore::OpenInMemory();
        ReleaseSave();
        Input::Reset();
    }

    static void ReleaseSave()
    {
        SaveManager::ResetInstance();
        UserInfo::ReleasePersistentValues();
        RankingManager::ReleasePersistentValues();
        NicknameInputField::ReleasePersistentValues();
    }

    GamePhase Phase() const
    {
        const FSMManager* fsm = FSMManager::Instance();
        return fsm ? fsm->currentPhase() : GamePhase::MAIN_MENU;
    }

    void TapAt(glm::vec2 _Pixel)
    {
        Input::PointerDown(_Pixel);
        Frames(1);
        Input::PointerUp(_Pixel);
        Frames(1);
    }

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

    bool RunUntil(const std::function<bool()>& _Done, float _Seconds) { return m_Engine->RunUntil(_Done, int(_Seconds * 60.0f)); }
    void Seconds(float _Seconds) { Frames(int(_Seconds * 60.0f + 0.5f)); }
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

    StandInHost* m_Host = nullptr;
    Window* m_Window = nullptr;
};
} // namespace Sidestep::Testing
