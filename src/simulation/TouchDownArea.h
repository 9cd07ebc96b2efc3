#pragma once
// An end zone: a box trigger volume that writes to the log when the ball enters it. Scoring is the
// ball's own touchdown check; this only tells a watcher of the log which way it went.

#include "platform/scene/Component.h"
#include "simulation/PlayerTypes.h"

namespace Sidestep
{
class TouchDownArea : public Component
{
public:
    // The team that defends this end zone.
    Sidestep::Team GetTeam() const { return m_Team; }
    void SetTeam(Sidestep::Team _Team) { m_Team = _Team; }

    void OnTriggerEnter(Collider& _Other) override;

protected:
    void Awake() override;

private:
    Sidestep::Team m_Team = Sidestep::Team::None;
};
} // namespace Sidestep
