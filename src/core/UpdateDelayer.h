#pragma once
// Lets a repeated action run at most once per interval of game (scaled) time. The interval test is
// strict: exactly the delay after the last run is not yet ready.

#include <glm/vec2.hpp>

#include <functional>

namespace Sidestep
{
class UpdateDelayer
{
public:
    UpdateDelayer() = default;
    explicit UpdateDelayer(float _UpdateDelay) : m_UpdateDelay(_UpdateDelay), m_LastDirection(0.0f) {}

    bool IsUpdateReady() const;
    void Update(const std::function<void()>& _Action);

    float m_UpdateDelay = 0.5f;
    float m_LastUpdateTime = 0.0f;
    // The owner's slot for the last direction it computed inside the throttled action.
    glm::vec2 m_LastDirection{0.0f};
};
} // namespace Sidestep
