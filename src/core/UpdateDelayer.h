#pragma once
// Lets a repeated action run at most once per interval of game (scaled) time. The interval test is
// strict: exactly the delay after the last run is not yet ready.

#include <glm/vec2.hpp>

namespace Sidestep
{
class UpdateDelayer
{
public:
    UpdateDelayer() = default;
    explicit UpdateDelayer(float _UpdateDelay) : m_UpdateDelay(_UpdateDelay), m_LastDirection(0.0f) {}

    bool IsUpdateReady() const;
    // A template rather than a std::function: the AI calls this every frame, and a capturing
    // lambda wrapped in a std::function costs an allocation each time.
    template <typename Action>
    void Update(Action&& _Action)
    {
        if (Stamp())
            _Action();
    }

    float m_UpdateDelay = 0.5f;
    float m_LastUpdateTime = 0.0f;
    // The owner's slot for the last direction it computed inside the throttled action.
    glm::vec2 m_LastDirection{0.0f};

private:
    // True when ready, and then records now as the last run.
    bool Stamp();
};
} // namespace Sidestep
