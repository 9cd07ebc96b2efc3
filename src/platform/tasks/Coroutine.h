#pragma once
// C++20 coroutines owned by a component, resumed by the engine's frame loop.
//
//     Coroutine Blink() { while (true) { Toggle(); co_await WaitForSecondsRealtime{0.5f}; } }
//     StartCoroutine(Blink());
//
// A coroutine runs at once up to its first co_await. It is stopped by StopAllCoroutines, by its
// object's deactivation or destruction; a stopped coroutine's frame (and what it captured) is
// destroyed, never resumed. Waits on scaled time freeze while the time scale is 0; real-time waits do not.
// Every wait lasts at least until the next frame, so a loop of waits can never spin within one frame.

#include "platform/tasks/CoroutineId.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Sidestep
{
struct CoroutineWait
{
    enum class Kind
    {
        None,
        NextFrame,
        EndOfFrame,
        ScaledUntil,
        RealUntil,
        Until,
    };
    Kind m_Kind = Kind::None;
    double m_Until = 0.0;
    long long m_Frame = 0;
    std::function<bool()> m_Condition;
};

class Coroutine
{
public:
    struct promise_type
    {
        CoroutineWait m_Wait;
        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle _Handle) : m_Handle(_Handle) {}
    Coroutine(Coroutine&& _Other) noexcept : m_Handle(std::exchange(_Other.m_Handle, {})) {}
    Coroutine& operator=(Coroutine&& _Other) noexcept
    {
        if (this != &_Other)
        {
            if (m_Handle)
                m_Handle.destroy();
            m_Handle = std::exchange(_Other.m_Handle, {});
        }
        return *this;
    }
    ~Coroutine()
    {
        if (m_Handle)
            m_Handle.destroy();
    }

    Handle Release() { return std::exchange(m_Handle, {}); }

private:
    Handle m_Handle;
};

namespace Detail
{
long long CurrentFrame();
bool InEndOfFrameStage();
double ScaledNow();
double RealNow();

template <typename Derived>
struct WaitBase
{
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
    void await_suspend(Coroutine::Handle _Handle) const { static_cast<const Derived*>(this)->Fill(_Handle.promise().m_Wait); }
};
} // namespace Detail

// Waits _Seconds of scaled game time.
struct WaitForSeconds : Detail::WaitBase<WaitForSeconds>
{
    explicit WaitForSeconds(float _Seconds) : m_Seconds(_Seconds) {}
    float m_Seconds;
    void Fill(CoroutineWait& _Wait) const;
};

// Waits _Seconds of unscaled real time.
struct WaitForSecondsRealtime : Detail::WaitBase<WaitForSecondsRealtime>
{
    explicit WaitForSecondsRealtime(float _Seconds) : m_Seconds(_Seconds) {}
    float m_Seconds;
    void Fill(CoroutineWait& _Wait) const;
};

// Resumes in the next frame, after the Update stage.
struct NextFrame : Detail::WaitBase<NextFrame>
{
    void Fill(CoroutineWait& _Wait) const;
};

// Resumes at the end of this frame (after rendering), or of the next one when already there.
struct EndOfFrame : Detail::WaitBase<EndOfFrame>
{
    void Fill(CoroutineWait& _Wait) const;
};

// Resumes in the first frame (after this one) in which the condition holds.
struct WaitUntil : Detail::WaitBase<WaitUntil>
{
    explicit WaitUntil(std::function<bool()> _Condition) : m_Condition(std::move(_Condition)) {}
    std::function<bool()> m_Condition;
    void Fill(CoroutineWait& _Wait) const;
};
} // namespace Sidestep
