/*
 * Turns match, menu and progression events into one-shot sounds and keeps the crowd loop's volume
 * moving with the game. Connect comes first: it resolves the sound ids, subscribes to the events
 * and starts the loop. The handlers choose a cue and a volume and go through Play, which drops the
 * cue while sound is off. The crowd takes another path: Update eases m_Crowd towards CrowdTarget,
 * which reads the phase, the ball's position and the roar left by a touchdown.
 */
#include "presentation/SoundDirector.h"

#include "core/FSMManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "progression/RankingManager.h"
#include "progression/UnlockableData.h"
#include "presentation/SoundSwitch.h"
#include "simulation/Ball.h"
#include "simulation/CollisionData.h"
#include "simulation/DodgeDetector.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Sidestep
{
namespace
{
constexpr int c_CrowdLoop = 0;
constexpr float c_CrowdInMenu = 0.2f;
// In play the parts add up to at most 0.3 + 0.3 + 0.3 = 0.9, so a roar at the goal line still
// stays under full volume.
constexpr float c_CrowdInPlay = 0.3f;
constexpr float c_CrowdNearEndZone = 0.3f; // added at the goal line
constexpr float c_CrowdRoar = 0.3f;        // added at a touchdown
constexpr float c_RoarFade = 2.5f;         // real seconds for the roar to die away
constexpr float c_CrowdSmoothing = 3.0f;   // per real second

// The touchdown and end-of-time phases count as play, or the crowd would sink to its menu level
// just as it should roar.
bool InPlay(GamePhase _Phase)
{
    return _Phase == GamePhase::KICKOFF || _Phase == GamePhase::TOUCHDOWN || _Phase == GamePhase::OVERTIME || _Phase == GamePhase::ENDTIME;
}

void LoadBank(AudioSystem& _Audio)
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<SynthesisedSound> sounds = SoundBank::Synthesise();
    const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (const SynthesisedSound& sound : sounds)
        _Audio.AddSound(sound.m_Name, sound.m_Samples);
    Log::Info("Synthesised " + std::to_string(sounds.size()) + " sounds in " + std::to_string(int(std::lround(milliseconds))) + " ms");
}
} // namespace

void SoundDirector::Connect(AudioSystem& _Audio, FSMManager& _Fsm, Ball& _Ball, PlayerManager& _Players, RankingManager& _Ranks)
{
    m_Audio = &_Audio;
    // Synthesis is costly, so a bank already held by the audio system is reused.
    if (_Audio.SoundCount() == 0)
        LoadBank(_Audio);
    // Ids are looked up by name, so they do not depend on who loaded the bank or in what order. A
    // missing sound is logged and the rest still connect.
    for (size_t cue = 0; cue < m_Ids.size(); ++cue)
    {
        m_Ids[cue] = _Audio.FindSound(SoundBank::Name(SoundCue(cue)));
        if (m_Ids[cue] < 0)
            Log::Error(std::string("The sound ") + SoundBank::Name(SoundCue(cue)) + " is missing from the audio system");
    }
    m_Ball = &_Ball;
    m_Players = &_Players;
    m_Phase = _Fsm.currentPhase();

    // The handlers capture a Ref and test it before every call, because an event may fire after
    // the director is gone.
    const Ref<SoundDirector> self(this);
    _Fsm.onGamePhaseChanged.Add([self](GamePhase _Phase) {
        if (self)
            self->OnPhase(_Phase);
    });
    _Ball.OnBallHolderChange.Add([self](Player* _Holder, Player* _Previous, float) {
        if (self)
            self->OnHolderChange(_Holder, _Previous);
    });
    _Ball.OnTouchDown.Add([self](Team _Scoring, Player*) {
        if (self)
            self->OnTouchDown(_Scoring);
    });
    _Ranks.OnRankUp.Add([self](int) {
        if (self)
            self->Play(SoundCue::RankUp, 0.8f);
    });
    // A static event: it outlives this scene, so the handler goes when the director does.
    m_UnlockHandle = UnlockableData::OnDataUnlocked.Add([self](UnlockableData&) {
        if (self)
            self->Play(SoundCue::Unlock, 0.7f);
    });

    // The switch is read before the loop starts, since m_On decides its first volume. m_Crowd
    // begins at its target, so there is no fade from silence.
    SetSoundOn(SoundSwitch::IsOn());
    m_Crowd = CrowdTarget();
    _Audio.StartLoop(c_CrowdLoop, m_Ids[size_t(SoundCue::Crowd)], m_On ? m_Crowd : 0.0f);
}

void SoundDirector::OnDestroy()
{
    if (m_UnlockHandle)
        UnlockableData::OnDataUnlocked.Remove(m_UnlockHandle);
}

// Muting silences the running crowd loop, while m_On stops new cues. Connect overwrites a value
// set earlier with the stored switch.
void SoundDirector::SetSoundOn(bool _On)
{
    m_On = _On;
    if (m_Audio)
        m_Audio->SetMuted(!_On);
}

void SoundDirector::Play(SoundCue _Cue, float _Volume)
{
    if (!m_On || !m_Audio)
        return;
    m_Audio->Play(m_Ids[size_t(_Cue)], _Volume);
}

void SoundDirector::OnPhase(GamePhase _Phase)
{
    const GamePhase previous = m_Phase;
    m_Phase = _Phase;
    // A repeated phase must not blow the whistle or play the result twice.
    if (_Phase == previous)
        return;
    switch (_Phase)
    {
    case GamePhase::KICKOFF:
        ListenToPlayers();
        Play(SoundCue::WhistleShort, 0.7f);
        break;
    case GamePhase::OVERTIME: Play(SoundCue::WhistleShort, 0.7f); break;
    case GamePhase::ENDTIME: Play(SoundCue::WhistleLong, 0.7f); break;
    case GamePhase::SUCCESS: Play(SoundCue::Win, 0.8f); break;
    case GamePhase::FAILURE: Play(SoundCue::Loss, 0.8f); break;
    default: break;
    }
}

void SoundDirector::OnHolderChange(Player* _Holder, Player* _Previous)
{
    // Outside play the ball is reset and handed around by the game itself, which nobody hears.
    if (m_Phase != GamePhase::KICKOFF && m_Phase != GamePhase::OVERTIME)
        return;
    // A direct handover has both a new and a previous holder and sounds as a catch; a drop needs a
    // previous holder and no new one.
    if (_Holder)
        Play(SoundCue::Catch, 0.7f);
    else if (_Previous)
        Play(SoundCue::Drop, 0.7f);
}

void SoundDirector::OnTouchDown(Team _Scoring)
{
    // The crowd is the user's home crowd: it roars for his team and groans at the opponents' score.
    const PlayerManager* players = m_Players.Get();
    const Player* user = players ? players->User() : nullptr;
    const Team home = user ? user->GetTeam() : Team::A;
    if (_Scoring == home)
    {
        Play(SoundCue::Cheer, 1.0f);
        // Adds the full c_CrowdRoar to the crowd, which Update then drains to nothing over
        // c_RoarFade seconds.
        m_Roar = 1.0f;
    }
    else
        Play(SoundCue::Groan, 0.9f);
}

void SoundDirector::OnPossessionCue(bool _Loss) { Play(_Loss ? SoundCue::BallLost : SoundCue::BallWon, 0.8f); }

void SoundDirector::OnTackle(const CollisionData& _Data, TackleResult _Result)
{
    const double now = Time::RealtimeSinceStartup();
    // A negative m_LastTackle means no tackle yet. Contacts inside the spacing are dropped without
    // restarting it, so a long pile-up still sounds at intervals.
    if (m_LastTackle >= 0.0 && now - m_LastTackle < c_TackleSpacing)
        return;
    m_LastTackle = now;
    // The closing speed is what counts: runners at 6 and 5 in the same direction meet at 1,
    // head-on at 11. Height is ignored.
    const glm::vec3 closing = _Data.m_ThisPlayer.m_Velocity.PerSecond() - _Data.m_CollidedPlayer.m_Velocity.PerSecond();
    const float speed = std::sqrt(closing.x * closing.x + closing.z * closing.z);
    const bool sprint = _Data.m_ThisPlayer.m_State == MoveState::Sprint || _Data.m_CollidedPlayer.m_State == MoveState::Sprint;
    const bool heavy = _Result == TackleResult::Success && (sprint || speed >= c_HeavyTackleSpeed);
    // Contacts of the user's runner are in front; the others farther off.
    const float presence = _Data.m_IsHumanCollision ? 1.0f : 0.6f;
    // Half strength at a standstill, 0.75 at half the heavy speed, full from the heavy speed
    // upwards.
    const float strength = std::clamp(0.5f + speed / (2.0f * c_HeavyTackleSpeed), 0.5f, 1.0f);
    constexpr SoundCue c_Light[] = {SoundCue::TackleLight, SoundCue::TackleLight2, SoundCue::TackleLight3};
    constexpr SoundCue c_Heavy[] = {SoundCue::TackleHeavy, SoundCue::TackleHeavy2, SoundCue::TackleHeavy3};
    // Light and heavy tackles share one counter, so consecutive takes always differ.
    const size_t take = size_t(m_TackleTake++ % 3);
    Play(heavy ? c_Heavy[take] : c_Light[take], 0.8f * presence * strength);
}

void SoundDirector::OnCountdownAlert(int _SecondsLeft) { Play(_SecondsLeft <= 1 ? SoundCue::TickLast : SoundCue::Tick, 0.7f); }

void SoundDirector::OnButtonClicked() { Play(SoundCue::Click, 0.6f); }

void SoundDirector::OnDash() { Play(SoundCue::Whoosh, 0.8f); }

void SoundDirector::ListenToPlayers()
{
    // The teams are made when the first match starts and stay for the whole scene.
    PlayerManager* players = m_Players.Get();
    // The flag is set only once the players' manager exists, so an early call can be retried at a
    // later kick-off. After that, subscribing again would double every sound.
    if (m_PlayersHeard || !players)
        return;
    m_PlayersHeard = true;
    const Ref<SoundDirector> self(this);
    for (const Ref<Player>& player : players->GetPlayers())
    {
        if (!player)
            continue;
        if (PhysicBody* body = player->GetPhysicBody())
            body->OnTackleResult.Add([self](const CollisionData& _Data, TackleResult _Result) {
                if (self)
                    self->OnTackle(_Data, _Result);
            });
        if (DodgeDetector* detector = player->GetGameObject().GetComponent<DodgeDetector>())
            detector->OnDodge.Add([self](Player*) {
                if (self)
                    self->Play(SoundCue::Whoosh, 0.8f);
            });
    }
}

float SoundDirector::CrowdTarget() const
{
    if (!InPlay(m_Phase))
        return c_CrowdInMenu;
    float nearEnd = 0.0f;
    // A goal line at zero would make the division below meaningless, so the closeness then stays
    // 0.
    if (const Ball* ball = m_Ball.Get(); ball && ball->TouchDownPositionZ() > 0.0f)
    {
        // 0 in the middle third of the pitch, rising to 1 at either goal line.
        const float z = std::abs(ball->GetTransform().Position().z) / ball->TouchDownPositionZ();
        nearEnd = std::clamp((z - 0.33f) / 0.67f, 0.0f, 1.0f);
    }
    // Squaring keeps the rise gentle until the ball is close: at z = 0.665 nearEnd is 0.5 and adds
    // 0.3 * 0.25 = 0.075.
    return c_CrowdInPlay + c_CrowdNearEndZone * nearEnd * nearEnd + c_CrowdRoar * m_Roar;
}

void SoundDirector::Update()
{
    if (!m_Audio)
        return;
    // Unscaled time, so the crowd keeps fading at its real pace when game time is slowed or
    // stopped.
    const float dt = Time::UnscaledDeltaTime();
    m_Roar = std::max(0.0f, m_Roar - dt / c_RoarFade);
    const float target = std::min(CrowdTarget(), 1.0f);
    // At 60 frames a second this closes 5% of the gap each frame. The cap at 1 keeps a frame
    // longer than a third of a second from overshooting the target.
    m_Crowd += (target - m_Crowd) * std::min(1.0f, dt * c_CrowdSmoothing);
    m_Audio->SetLoopVolume(c_CrowdLoop, m_Crowd);
}
} // namespace Sidestep
