// A whole series heard through SDL's disk audio driver: the mixed stream is written to a file, in
// lockstep with the game's clock, and read back to check that each event is heard when it happens,
// that nothing clips, and that the sound switch silences everything.

#include "app/Autopilot.h"
#include "platform/audio/AudioSystem.h"
#include "presentation/SoundBank.h"
#include "presentation/SoundDirector.h"
#include "presentation/SoundSwitch.h"
#include "simulation/Ball.h"
#include "simulation/DodgeDetector.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "support/GameFixture.h"
#include "teams/PlayerManager.h"
#include "ui/ProgressionView.h"
#include "ui/SettingsView.h"
#include "ui/UIEvents.h"
#include "platform/ui/Image.h"

#include <chrono>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>

namespace Sidestep::Testing
{
namespace
{
constexpr int64_t c_Rate = AudioSystem::c_SampleRate;
constexpr int64_t c_Slack = 2 * AudioSystem::c_BufferFrames; // how far a sound may sit from its event

struct Heard
{
    std::string m_Cue;
    int64_t m_Frame;
};

class SoundTest : public GameFixture
{
protected:
    void StartAudio()
    {
        m_File = m_Dir.Path() + "/mix.raw";
        AudioOptions options;
        options.m_Driver = "disk";
        options.m_DiskFile = m_File;
        options.m_Lockstep = true;
        std::string error;
        std::unique_ptr<AudioSystem> audio = AudioSystem::Create(options, error);
        ASSERT_NE(audio, nullptr) << error;
        m_Audio = m_Engine->AddSystem(std::move(audio));
    }

    static int64_t Now() { return int64_t(std::floor(double(Time::UnscaledTime()) * double(c_Rate))); }
    void Expect(const std::string& _Cue) { m_Expected.push_back({_Cue, Now()}); }

    // What the game did, as the test sees it, and which sound each thing calls for.
    void Listen()
    {
        FSMManager::Instance()->onGamePhaseChanged.Add([this](GamePhase _Phase) {
            switch (_Phase)
            {
            case GamePhase::KICKOFF:
                Expect("WhistleShort");
                ListenToTackles();
                break;
            case GamePhase::ENDTIME: Expect("WhistleLong"); break;
            case GamePhase::SUCCESS: Expect("Win"); break;
            case GamePhase::FAILURE: Expect("Loss"); break;
            default: break;
            }
            m_Phase = _Phase;
        });
        Ball::Instance()->OnBallHolderChange.Add([this](Player* _Holder, Player*, float) {
            if (_Holder && m_Phase == GamePhase::KICKOFF)
                Expect("Catch");
        });
        // The home crowd cheers the user's team and groans at the opponents.
        Ball::Instance()->OnTouchDown.Add([this](Team _Scoring, Player*) {
            const Player* user = PlayerManager::Instance()->User();
            Expect(user && _Scoring == user->GetTeam() ? "Cheer" : "Groan");
        });
        ProgressionView::Instance()->OnCountdownAlert.Add([this](int _Left) { Expect(_Left <= 1 ? "TickLast" : "Tick"); });
        Scene::Current().FindObjectOfType<UIEvents>()->OnButtonClicked.Add([this] { Expect("Click"); });
    }

    void ListenToTackles()
    {
        if (m_TacklesHeard)
            return;
        m_TacklesHeard = true;
        for (const Ref<Player>& player : PlayerManager::Instance()->GetPlayers())
            player->GetPhysicBody()->OnTackleResult.Add([this](const CollisionData&, TackleResult) {
                if (m_Phase == GamePhase::KICKOFF)
                    Expect("Tackle");
            });
    }

    void PlaySeries(float _MaxSeconds)
    {
        // Play is tapped as a finger would (its click is heard); the autopilot plays the rest.
        Seconds(0.5f); // the menu's fade-in
        Button* play = FindButton("PlayButton");
        ASSERT_NE(play, nullptr);
        Tap(*play);
        m_Engine->AddSystem<Autopilot>();
        // A dodge of the user's runner, as its detector reports one.
        ASSERT_TRUE(RunUntil([&] { return Phase() == GamePhase::KICKOFF; }, 10.0f));
        Seconds(1.5f);
        Player* user = PlayerManager::Instance()->User();
        ASSERT_NE(user, nullptr);
        Expect("Whoosh");
        user->GetGameObject().GetComponent<DodgeDetector>()->OnDodge.Invoke(user);
        RunUntil([&] { return Phase() == GamePhase::SUCCESS || Phase() == GamePhase::FAILURE; }, _MaxSeconds);
        Seconds(2.5f); // the sting plays out
    }

    // Closes the device (the driver flushes its file) and reads the stream back as mono peaks.
    std::vector<int16_t> StopAndRead()
    {
        m_Log = m_Audio->PlayLog();
        m_Engine.reset();
        std::ifstream file(m_File, std::ios::binary);
        std::vector<int16_t> stereo((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        file.clear();
        file.seekg(0, std::ios::end);
        const auto bytes = size_t(file.tellg());
        stereo.assign(bytes / sizeof(int16_t), 0);
        file.seekg(0);
        file.read(reinterpret_cast<char*>(stereo.data()), std::streamsize(bytes));
        return stereo;
    }

    static double RmsDbfs(const std::vector<int16_t>& _Stereo, int64_t _From, int64_t _To)
    {
        _From = std::max<int64_t>(_From, 0);
        _To = std::min<int64_t>(_To, int64_t(_Stereo.size() / 2));
        double energy = 0.0;
        for (int64_t i = _From; i < _To; ++i)
            energy += double(_Stereo[size_t(i * 2)]) * _Stereo[size_t(i * 2)];
        const double rms = _To > _From ? std::sqrt(energy / double(_To - _From)) / 32768.0 : 0.0;
        return rms > 0.0 ? 20.0 * std::log10(rms) : -200.0;
    }

    TempDir m_Dir;
    std::string m_File;
    AudioSystem* m_Audio = nullptr;
    std::vector<Heard> m_Expected;
    std::vector<AudioSystem::Played> m_Log;
    GamePhase m_Phase = GamePhase::MAIN_MENU;
    bool m_TacklesHeard = false;
};

bool Matches(const std::string& _Expected, const std::string& _Played)
{
    return _Expected == _Played || (_Expected == "Tackle" && _Played.rfind("Tackle", 0) == 0);
}

TEST_F(SoundTest, EachEventIsHeardWhenItHappensAndNothingClips)
{
    StartAudio();
    Boot();
    Listen();
    PlaySeries(600.0f);
    const std::vector<int16_t> stream = StopAndRead();
    ASSERT_FALSE(stream.empty());

    // Every event found its sound, started within two buffers of the event (tackles come in pairs,
    // one per side, and one sound answers both).
    std::map<std::string, int> seen;
    for (const Heard& expected : m_Expected)
    {
        ++seen[expected.m_Cue];
        const bool heard = std::any_of(m_Log.begin(), m_Log.end(), [&](const AudioSystem::Played& _Played) {
            const int64_t slack = expected.m_Cue == "Tackle" ? int64_t(SoundDirector::c_TackleSpacing * c_Rate) + c_Slack : c_Slack;
            return Matches(expected.m_Cue, _Played.m_Name) && std::abs(_Played.m_Frame - expected.m_Frame) <= slack;
        });
        EXPECT_TRUE(heard) << expected.m_Cue << " at frame " << expected.m_Frame << " was not heard";
    }
    for (const char* cue : {"Click", "Whoosh", "WhistleShort", "WhistleLong", "Catch", "Tackle", "Tick", "TickLast", "Cheer"})
        EXPECT_GT(seen[cue], 0) << "the series never called for " << cue;
    EXPECT_EQ(seen["Win"] + seen["Loss"], 1);

    // In the stream: each sound raises the level over the moment before it, where it stands clear
    // of other starts (the crowd goes on underneath).
    const int64_t window = c_Rate / 10;
    std::map<std::string, int> checked;
    for (size_t i = 0; i < m_Log.size(); ++i)
    {
        const AudioSystem::Played& played = m_Log[i];
        if (played.m_Name == "Crowd")
            continue;
        const bool clear = std::none_of(m_Log.begin(), m_Log.end(), [&](const AudioSystem::Played& _Other) {
            // Half a second back: the longest short sound (the whoosh, 0.38 s) must have died away.
            return &_Other != &played && _Other.m_Name != "Crowd" && _Other.m_Frame > played.m_Frame - 5 * window && _Other.m_Frame < played.m_Frame + window;
        });
        if (!clear || checked[played.m_Name] > 0)
            continue;
        ++checked[played.m_Name];
        const double before = RmsDbfs(stream, played.m_Frame - window, played.m_Frame);
        const double after = RmsDbfs(stream, played.m_Frame, played.m_Frame + window);
        EXPECT_GT(after, before + 3.0) << played.m_Name << " at frame " << played.m_Frame;
        EXPECT_GT(after, -40.0) << played.m_Name;
    }
    EXPECT_GE(checked.size(), 6u);

    int peak = 0;
    for (int16_t sample : stream)
        peak = std::max(peak, std::abs(int(sample)));
    EXPECT_LT(peak, 32767) << "the mix clipped";
    std::printf("[ sound    ] %zu sounds over %.1f s of stream, peak %.1f dBFS\n", m_Log.size(), double(stream.size() / 2) / double(c_Rate),
                20.0 * std::log10(double(peak) / 32768.0));
}

TEST_F(SoundTest, SwitchedOffTheStreamIsSilent)
{
    // The player switched sound off in an earlier launch.
    TempDir data;
    m_DataDir = data.Path();
    std::string error;
    ASSERT_TRUE(PreferenceStore::Open(m_DataDir, error)) << error;
    SoundSwitch::SetOn(false);
    StartAudio();
    Boot();
    Listen();
    PlaySeries(60.0f);
    EXPECT_FALSE(m_Expected.empty());
    const std::vector<int16_t> stream = StopAndRead();
    ASSERT_GT(stream.size(), size_t(c_Rate));
    const auto loud = std::find_if(stream.begin(), stream.end(), [](int16_t _Sample) { return _Sample != 0; });
    EXPECT_EQ(loud, stream.end()) << "sound at frame " << (loud - stream.begin()) / 2;
}

TEST_F(SoundTest, TheSettingsSwitchIsKeptUnderItsOwnKey)
{
    TempDir data;
    m_DataDir = data.Path();
    StartAudio();
    Boot();
    SettingsView* settings = SettingsView::Instance();
    SoundDirector* director = Scene::Current().FindObjectOfType<SoundDirector>();
    ASSERT_TRUE(settings && director);
    ASSERT_TRUE(director->IsSoundOn());
    const std::string save = PreferenceStore::GetString("Sidestep_SAVE_");
    Button* sound = FindButton("SoundButton");
    ASSERT_NE(sound, nullptr);
    Seconds(0.5f);
    Tap(*sound);
    EXPECT_EQ(PreferenceStore::GetString(SoundSwitch::c_PreferenceKey), "0");
    EXPECT_FALSE(director->IsSoundOn());
    EXPECT_TRUE(m_Audio->IsMuted());
    EXPECT_EQ(settings->m_SoundImage->m_Sprite, settings->m_NoSoundSprite);
    EXPECT_EQ(PreferenceStore::GetString("Sidestep_SAVE_"), save) << "the save record does not change";
    Seconds(0.5f);
    Tap(*sound);
    EXPECT_EQ(PreferenceStore::GetString(SoundSwitch::c_PreferenceKey), "1");
    EXPECT_TRUE(director->IsSoundOn());
    EXPECT_FALSE(m_Audio->IsMuted());
}

// Synthesis: quick, every sound present, audible and within headroom. Prints each sound's level.
TEST(SoundBank, EverySoundIsMadeAudibleAndInHeadroom)
{
    const auto start = std::chrono::steady_clock::now();
    const std::vector<SynthesisedSound> sounds = SoundBank::Synthesise();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(sounds.size(), size_t(SoundCue::Count));
    double seconds = 0.0;
    for (size_t i = 0; i < sounds.size(); ++i)
    {
        const SynthesisedSound& sound = sounds[i];
        EXPECT_EQ(sound.m_Cue, SoundCue(i));
        EXPECT_LE(sound.m_PeakDbfs, -6.0f) << sound.m_Name;
        EXPECT_GT(sound.m_RmsDbfs, -40.0f) << sound.m_Name;
        seconds += double(sound.m_Samples.size()) / SoundBank::c_SampleRate;
        std::printf("[ sound    ] %-12s %5.2f s  peak %6.1f dBFS  rms %6.1f dBFS\n", sound.m_Name.c_str(),
                    double(sound.m_Samples.size()) / SoundBank::c_SampleRate, sound.m_PeakDbfs, sound.m_RmsDbfs);
    }
    std::printf("[ sound    ] %.1f s of sound synthesised in %.1f ms\n", seconds, ms);
    // Same sounds every time: the synthesis must not touch the match's generator or any clock.
    EXPECT_EQ(SoundBank::Synthesise()[3].m_Samples, sounds[3].m_Samples);
}
} // namespace
} // namespace Sidestep::Testing
