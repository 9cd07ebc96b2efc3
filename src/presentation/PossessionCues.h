#pragma once
// Says at once when the user's runner gains the ball or loses it, and how he lost it: the sound, the
// mark's flash and the word on screen all follow OnCue, and a short vibration is given here (where
// the user keeps vibration on).
//
// How a loss is told apart. A ball taken straight from the runner by an opponent, or dropped because
// an opponent beat him head-on, is INTERCEPTED; dropped under any other contact (from behind, from
// the side, an equal clash) he was TACKLED; anything else (knocked over by a shock wave, pulled back
// at the pitch's edge) is BALL LOST. The contact that knocks the runner down drops the ball before
// its own direction is announced, so a drop is judged at the end of its frame, once every contact of
// the frame's physics steps is known. A team-mate taking the ball from him is no loss.
//
// Only live play counts (KICKOFF, before a touchdown): resets and the game handing the ball around
// between phases say nothing. It only listens; nothing in the match reads it back.

#include "core/GamePhase.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace Sidestep
{
class Ball;
class FSMManager;
class Player;

enum class PossessionCue
{
    Gained,
    Tackled,
    Intercepted,
    Lost,
};

class PossessionCues : public Component
{
public:
    static constexpr int c_GainPulseMs = 40;
    static constexpr int c_LossPulseMs = 120;

    Event<PossessionCue> OnCue;

    void Connect(Ball& _Ball, FSMManager& _Fsm);
    // The runner whose ball this is about; listens to his contacts.
    void SetUser(Player& _User);
    Player* User() const { return m_User.Get(); }

    // The string table's key of the word shown for a cue.
    static const char* WordKey(PossessionCue _Cue);
    static bool IsLoss(PossessionCue _Cue) { return _Cue != PossessionCue::Gained; }

protected:
    void LateUpdate() override;

private:
    void OnHolderChange(Player* _Holder, Player* _Previous);
    void Announce(PossessionCue _Cue);

    Ref<Player> m_User;
    Ref<Ball> m_Ball;
    GamePhase m_Phase = GamePhase::MAIN_MENU;
    // This frame's contacts of the user's runner, and a drop still to be judged.
    bool m_DropPending = false;
    bool m_BeatenHeadOn = false;
    bool m_Contact = false;
};
} // namespace Sidestep
