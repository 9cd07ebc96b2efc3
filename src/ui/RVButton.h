#pragma once
// The countdown ring of a rewarded-video button: ten seconds of real time in which the ring empties.
// When the time is up the ring stays where it stopped and the button stays usable; the countdown
// only urges, it never takes the offer away.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace Sidestep
{
class Image;

class RVButton : public Component
{
public:
    static constexpr float c_CountDownSeconds = 10.0f;

    Ref<Image> m_Outline;

    // Restarts the countdown from a full ring.
    void StartCountDownAnimation();
    // Freezes the ring where it is.
    void StopCountdownAnimation();
    bool IsCountingDown() const { return m_Running; }

protected:
    void Update() override;

private:
    float m_StartTime = 0.0f;
    bool m_Running = false;
};
} // namespace Sidestep
