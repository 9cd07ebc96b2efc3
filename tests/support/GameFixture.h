#pragma once
// The whole game booted as a player starts it, with a fresh save (in memory unless m_DataDir is set)
// and the stand-in host, driven through the screen: taps land where a finger would, on the pixel
// centre of a button, and go through the input layer. With a window (offscreen), frames are drawn
// and can be saved as pictures.

#include "app/GameApp.h"
#include "core/FSMManager.h"
#include "core/Localization.h"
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
#include "services/AnalyticsOutbox.h"
#include "services/PublisherServices.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"
#include "ui/NicknameInputField.h"

#include <functional>
#include <optional>
#include <string>

namespace Sidestep::Testing
{
class GameFixture : public EngineFixture
{
protected:
    static constexpr int c_Width = 540;
    static constexpr int c_Height = 960;
    // The offscreen window's size, for tests that look at another screen size.
    int m_WindowWidth = c_Width;
    int m_WindowHeight = c_Height;

    // _VideoAnswer is how the stand-in host answers rewarded videos: "1" watched, "0" closed.
    void Boot(const std::optional<std::string>& _Cohort = std::nullopt, bool _WithWindow = false, const std::string& _VideoAnswer = "1")
    {
        if (m_DataDir.empty())
            PreferenceStore::OpenInMemory();
        else
        {
            std::string error;
            ASSERT_TRUE(PreferenceStore::Open(m_DataDir, error)) << error;
        }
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
            m_Window = AddOffscreenWindow(*m_Engine, m_WindowWidth, m_WindowHeight);
            ASSERT_NE(m_Window, nullptr);
        }
        else
            Input::SetScreenSize(c_Width, c_Height);
        GameApp::Boot(*m_Engine);
        Frames(3);
    }

    // A new process on the same save: a fresh engine, every persistent binding forgotten.
    void Restart()
    {
        NewEngine();
        Boot();
    }

    void TearDown() override
    {
        EngineFixture::TearDown();
        m_Window = nullptr;
        m_Host = nullptr;
        HostActivity::Install(nullptr);
        PreferenceStore::SetDeferredWrites(false);
        AnalyticsOutbox::Disable();
        PreferenceStore::OpenInMemory();
        ReleaseSave();
        Input::Reset();
        // A test that switched the language leaves the next one the system's.
        Localization::Load();
    }

    static void ReleaseSave()
    {
        SaveManager::ResetInstance();
        UserInfo::ReleasePersistentValues();
        RankingManager::ReleasePersistentValues();
    }

    GamePhase Phase() const
    {
        const FSMManager* fsm = FSMManager::Instance();
        return fsm ? fsm->currentPhase() : GamePhase::MAIN_MENU;
    }

    // The pixel a finger touches to hit _Element: its centre.
    static glm::vec2 PixelOf(const UIElement& _Element) { return ReferenceToScreen(_Element.Rect().Center()); }

    void TapAt(glm::vec2 _Pixel)
    {
        Input::PointerDown(_Pixel);
        Frames(1);
        Input::PointerUp(_Pixel);
        Frames(1);
    }

    void Tap(Button& _Button) { TapAt(PixelOf(_Button.Element())); }

    Button* FindButton(const std::string& _Name) const
    {
        GameObject* object = Scene::Current().Find(_Name);
        return object ? object->GetComponent<Button>() : nullptr;
    }

    // Real seconds on the manual clock, whatever its step.
    int FramesFor(float _Seconds) const { return int(_Seconds / float(m_ManualClock->Step()) + 0.5f); }
    bool RunUntil(const std::function<bool()>& _Done, float _Seconds) { return m_Engine->RunUntil(_Done, FramesFor(_Seconds)); }
    void Seconds(float _Seconds) { Frames(FramesFor(_Seconds)); }

    StandInHost* m_Host = nullptr;
    Window* m_Window = nullptr;
    std::string m_DataDir; // empty: an in-memory save
};
} // namespace Sidestep::Testing
