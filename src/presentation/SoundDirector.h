#pragma once
// Turns what happens in the game into sound: it listens to the game's events (phases, the ball's
// holder, tackles, dodges, the HUD's countdown alerts, button clicks, rank-ups and unlocks) and plays
// the matching sound on the audio system; the crowd's ambience follows the ball towards the end zones
// and roars at a touchdown. It only listens: nothing in the game waits on it or reads it back, so a
// run without sound plays the same match.
//
// The scene builder connects it (Connect, then the events of parts above this module through the
// public handlers). With the sound switched off it plays nothing and the stream is silent.

#include "core/GamePhase.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "presentation/SoundBank.h"
#include "simulation/PlayerTypes.h"

#include <array>

namespace Sidestep
{
class AudioSystem;
class Ball;
class FSMManager;
class Player;
class PlayerManager;
class RankingManager;
struct CollisionData;

class SoundDirector : public Component
{
public:
    // Closing speed (units per second) from which a tackle sounds heavy.
    static constexpr float c_HeavyTackleSpeed = 14.0f;
    // Real seconds within which a second tackle sound is not started (both sides report a contact).
    static constexpr float c_TackleSpacing = 0.08f;

    // Loads the bank into the audio system once per process (it outlives the scene) and listens.
    void Connect(AudioSystem& _Audio, FSMManager& _Fsm, Ball& _Ball, PlayerManager& _Players, RankingManager& _Ranks);

    // Handlers: the builder connects the events of the screens to these.
    void OnCountdownAlert(int _SecondsLeft);
    void OnButtonClicked();
    // The dash of the user's runner. Dodges arrive through each player's detector; a dash has no
    // event of its own yet, and whoever adds one connects it here.
    void OnDash();
    // The user's runner won or lost the ball (PossessionCues).
    void OnPossessionCue(bool _Loss);
    void SetSoundOn(bool _On);
    bool IsSoundOn() const { return m_On; }

    void Play(SoundCue _Cue, float _Volume);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnPhase(GamePhase _Phase);
    void OnHolderChange(Player* _Holder, Player* _Previous);
    void OnTackle(const CollisionData& _Data, TackleResult _Result);
    void OnTouchDown(Team _Scoring);
    void ListenToPlayers();
    float CrowdTarget() const;

    AudioSystem* m_Audio = nullptr; // an engine system: it outlives every scene
    Ref<Ball> m_Ball;
    Ref<PlayerManager> m_Players;
    std::array<int, size_t(SoundCue::Count)> m_Ids{};
    GamePhase m_Phase = GamePhase::MAIN_MENU;
    bool m_On = true;
    bool m_PlayersHeard = false;
    float m_Crowd = 0.0f;
    float m_Roar = 0.0f; // extra crowd after a touchdown, dying away
    double m_LastTackle = -1.0;
    int m_TackleTake = 0; // the takes of a tackle sound go round in turn (never the match's generator)
    uint64_t m_UnlockHandle = 0;
};
} // namespace Sidestep
