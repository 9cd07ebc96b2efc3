#pragma once
// One line of text beside the tutorial hand in the user's first match: what to do, in words. It shows
// at each kick-off of the first match until the user's runner has carried the ball once, and never
// again after that in the scene. The scene builder tells it whether this is the first match and when
// the user's runner takes the ball: it knows neither the profile nor the ball.

#include "core/GamePhase.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace Sidestep
{
class FSMManager;
class GameObject;
class Transform;

class FirstMatchHint : public Component
{
public:
    static FirstMatchHint* Build(Transform& _Canvas);

    // Whether the coming kick-offs belong to the user's first match.
    void SetFirstMatch(bool _IsFirstMatch);
    // The user's runner took the ball: the hint has done its job.
    void OnUserCarried();
    bool IsShown() const;
    bool HasUserCarried() const { return m_UserCarried; }

    Ref<GameObject> m_Line;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGamePhaseChanged(GamePhase _Phase);
    void SetShown(bool _Shown);

    Ref<FSMManager> m_FsmManager;
    EventHandle m_PhaseHandle = 0;
    bool m_FirstMatch = false;
    bool m_UserCarried = false;
};
} // namespace Sidestep
