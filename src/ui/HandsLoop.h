#pragma once
// The tutorial hand of each kick-off: it slides in and sways until the user has touched the screen and
// more than m_StayActiveDuration seconds of game time have passed since the kick-off, then slides out
// and is not shown again until the game scene is reloaded. A user who never touches keeps it for the
// whole kick-off.

#include "core/GamePhase.h"
#include "platform/scene/Component.h"
#include "platform/events/Event.h"
#include "platform/scene/Object.h"

#include <string>

namespace Sidestep
{
class FSMManager;
class Image;
class Transform;

class HandsLoop : public Component
{
public:
    static HandsLoop* Build(Transform& _Canvas);

    float m_StayActiveDuration = 2.0f;
    bool m_PlayerFirstTouch = false;
    float m_StartGameTimer = 0.0f;
    bool tutorialOver = false;
    Ref<Image> m_Hand;

    bool IsEndTutoReady() const;
    bool IsHandShown() const;
    // The state the hand's animation last played: "In", "Out" or empty before the first kick-off.
    const std::string& AnimationState() const { return m_State; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGamePhaseChanged(GamePhase _Phase);
    void Play(const std::string& _State);

    Ref<FSMManager> m_FsmManager;
    EventHandle m_PhaseHandle = 0;
    std::string m_State;
    float m_StateTime = 0.0f;
};
} // namespace Sidestep
