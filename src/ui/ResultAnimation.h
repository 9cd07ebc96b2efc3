#pragma once
// The named animation states of a result-screen widget ("Idle", "Earn", "Progress", "Show", "Hidden"):
// each state is a real-time tween on the widget, so it plays while the game's time scale is 0. Playing
// a state replaces whatever the widget was playing; an unknown state keeps the name and moves nothing,
// so the screens' logic never depends on a look being authored.

#include "platform/scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Sidestep
{
class Tween;
class UIElement;

class ResultAnimation : public Component
{
public:
    // Builds the tween of a state on this widget (not yet played); none for a still pose.
    using StateTween = std::function<std::shared_ptr<Tween>(UIElement& _Element)>;

    void AddState(const std::string& _State, StateTween _Tween);
    // Restarts _State from its beginning, even when it is the current one.
    void Play(const std::string& _State);
    const std::string& CurrentState() const { return m_State; }

    // The looks shared by the result screens: a calm pose, a pulse, a pop-in and a hidden pose.
    static StateTween Rest();
    static StateTween Pulse(float _Scale, float _Seconds, int _Times);
    static StateTween PopIn(float _Seconds);
    static StateTween Vanish();

protected:
    void OnDestroy() override;

private:
    std::map<std::string, StateTween> m_States;
    std::string m_State;
    std::shared_ptr<Tween> m_Playing;
};
} // namespace Sidestep
