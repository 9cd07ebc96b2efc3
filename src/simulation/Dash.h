#pragma once
// The human's dash on release (cohort "With_AB14_DashOnRelease" only). Steering fills a gauge; lifting
// the finger with the gauge full triples the runner's speed, with turning off, for a short real-time
// moment, after which the runner goes on at half its maximum speed and turns again.
//
// idle -> charging (gauge rising while steering) -> ready -> dashing -> idle. A release before the
// gauge is full empties it; readiness, once reached, survives that reset until the dash ends.
//
// Every phase change stops the body and empties the gauge, but never cancels a pending end: the end
// still runs later (real time, so slow motion does not lengthen a dash) and sets half the maximum
// speed. The dash must be created after the move system has subscribed to the controller, so a
// release first lets the move system keep the runner going straight, then boosts that.
//
// The gauge is shown by whoever listens to OnProgressShown and OnReady (the runner's effects).

#include "platform/events/Event.h"
#include "platform/scene/Object.h"

#include <glm/vec2.hpp>

#include <memory>

namespace Sidestep
{
class ActionDelay;
class Controller;
class FSMManager;
class PhysicBody;
enum class GamePhase : int32_t;

class Dash
{
public:
    static constexpr float c_DashProgressSpeed = 1.4f; // gauge fill per second of steering
    static constexpr float c_DashSpeedFactor = 3.0f;
    static constexpr float c_EndSpeedFactor = 0.5f; // of the body's maximum speed

    Dash(PhysicBody& _PhysicBody, Controller* _Controller, float _DashDuration);
    ~Dash();
    Dash(const Dash&) = delete;
    Dash& operator=(const Dash&) = delete;

    Event<float> OnProgressShown; // the gauge's fill, 0 to 1, at every change of the progress
    Event<> OnReady;              // the gauge just became ready: its ready animation

    bool IsDashReady() const { return m_IsDashReady; }
    bool IsDashing() const { return m_IsDashing; }
    float DashDuration() const { return m_DashDuration; }
    float DashProgress() const { return m_DashProgress; }
    // Clamped to [0, 1]; checks readiness and shows the gauge.
    void SetDashProgress(float _Progress);

    // Handlers of the controller and the phase machine.
    void OnDirectionReceived(glm::vec2 _Direction);
    void OnInputUp(glm::vec2 _ScreenPos);
    void OnGamePhaseChanged(GamePhase _Phase);

private:
    void CheckReady(float _Progress);
    void StartDash();
    void EndDash();

    PhysicBody* m_PhysicBody; // the move system that owns this dash sits on the body's object
    Ref<Controller> m_Controller;
    Ref<FSMManager> m_FsmManager;
    float m_DashDuration;
    bool m_IsDashReady = false;
    bool m_IsDashing = false;
    float m_DashProgress = 0.0f;
    Ref<ActionDelay> m_ActionDelay;
    EventHandle m_DirectionHandle = 0;
    EventHandle m_InputUpHandle = 0;
    EventHandle m_PhaseHandle = 0;
    // A pending end outlives a dash replaced or destroyed meanwhile; it checks this first.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace Sidestep
