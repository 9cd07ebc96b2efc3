#pragma once
// The human's dash on release (one cohort only). Its presence changes what a release does: the runner
// keeps going straight instead of stopping. The gauge and the boost arrive with the dash feature.

namespace Sidestep
{
class PhysicBody;
class Controller;

class Dash
{
public:
    Dash(PhysicBody& _PhysicBody, Controller* _Controller, float _DashDuration)
        : m_PhysicBody(&_PhysicBody), m_Controller(_Controller), m_DashDuration(_DashDuration)
    {
    }

    bool IsDashReady() const { return m_IsDashReady; }
    bool IsDashing() const { return m_IsDashing; }
    float DashDuration() const { return m_DashDuration; }

private:
    PhysicBody* m_PhysicBody;
    Controller* m_Controller;
    float m_DashDuration;
    bool m_IsDashReady = false;
    bool m_IsDashing = false;
};
} // namespace Sidestep
