#pragma once
// Where real time comes from. The system clock reads the machine's steady clock; the manual clock
// advances by a fixed step per frame (or whatever a test sets), which makes runs reproducible.

#include <chrono>

namespace Sidestep
{
class Clock
{
public:
    virtual ~Clock() = default;
    // Real seconds elapsed since the previous call (the first call returns the first frame's step).
    virtual double NextFrameDelta() = 0;
};

class SystemClock final : public Clock
{
public:
    double NextFrameDelta() override;

private:
    std::chrono::steady_clock::time_point m_Last = std::chrono::steady_clock::now();
    bool m_Started = false;
};

class ManualClock final : public Clock
{
public:
    explicit ManualClock(double _Step = 1.0 / 60.0) : m_Step(_Step) {}
    double NextFrameDelta() override { return m_Step; }
    void SetStep(double _Step) { m_Step = _Step; }
    double Step() const { return m_Step; }

private:
    double m_Step;
};
} // namespace Sidestep
