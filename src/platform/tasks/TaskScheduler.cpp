/*
 * Runs delayed actions and coroutines in three passes: RunTimers, RunCoroutines and RunEndOfFrame.
 * Stopping or cancelling marks an entry at once, but Sweep removes it only at the end of a pass,
 * so actions and coroutines may add or stop others while the lists are walked. Entries sit behind
 * unique_ptr, so references to them survive growth of the vectors. Owners are compared by address,
 * never dereferenced.
 */
#include "platform/tasks/TaskScheduler.h"

#include "platform/engine/Engine.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Sidestep
{
namespace
{
// Real and scaled clocks are sums of float steps; a wait of "one frame" must not miss by a rounding.
constexpr double c_TimeTolerance = 1e-6;
// Limits one timer to 1000 firings per pass. m_Due moves one interval per firing, so the rest are
// still due in the next pass.
constexpr int c_MaxTimerCatchUp = 1000;
} // namespace

bool Detail::InEndOfFrameStage() { return Engine::HasCurrent() && Engine::Current().Tasks().InEndOfFrameStage(); }

TaskScheduler::~TaskScheduler() { Clear(); }

void TaskScheduler::Clear()
{
    for (auto& routine : m_Routines)
        if (routine->m_Handle)
            routine->m_Handle.destroy();
    m_Routines.clear();
    m_Timers.clear();
}

// Returns 0 for an empty coroutine; real ids start at 1. The entry is stored before the first
// resume, so the coroutine's own code can already stop it.
CoroutineId TaskScheduler::StartCoroutine(const Component* _Owner, Coroutine _Coroutine)
{
    Coroutine::Handle handle = _Coroutine.Release();
    if (!handle)
        return 0;
    auto routine = std::make_unique<Routine>();
    routine->m_Id = m_NextId++;
    routine->m_Owner = _Owner;
    routine->m_Handle = handle;
    Routine& started = *routine;
    m_Routines.push_back(std::move(routine));
    Resume(started);
    return started.m_Id;
}

void TaskScheduler::Resume(Routine& _Routine)
{
    _Routine.m_Running = true;
    _Routine.m_Handle.resume();
    _Routine.m_Running = false;
    // The promise suspends at its end, so a finished frame still exists for done() and has to be
    // destroyed here.
    if (_Routine.m_Dead || _Routine.m_Handle.done())
        Kill(_Routine);
}

void TaskScheduler::Kill(Routine& _Routine)
{
    _Routine.m_Dead = true;
    // A routine cannot destroy its own frame while it runs; it is destroyed when it suspends.
    if (!_Routine.m_Running && _Routine.m_Handle)
    {
        _Routine.m_Handle.destroy();
        _Routine.m_Handle = {};
    }
}

void TaskScheduler::StopCoroutine(CoroutineId _Id)
{
    for (auto& routine : m_Routines)
        if (routine->m_Id == _Id && !routine->m_Dead)
            Kill(*routine);
}

void TaskScheduler::StopAllCoroutines(const Component* _Owner)
{
    for (auto& routine : m_Routines)
        if (routine->m_Owner == _Owner && !routine->m_Dead)
            Kill(*routine);
}

size_t TaskScheduler::RunningCoroutineCount(const Component* _Owner) const
{
    return std::count_if(m_Routines.begin(), m_Routines.end(), [_Owner](const auto& _Routine) { return _Routine->m_Owner == _Owner && !_Routine->m_Dead; });
}

void TaskScheduler::Invoke(const Component* _Owner, std::string _Name, float _Delay, float _RepeatEvery, std::function<void()> _Action)
{
    auto timer = std::make_unique<Timer>();
    timer->m_Owner = _Owner;
    timer->m_Name = std::move(_Name);
    timer->m_Due = Time::Mutable().m_GameTime + std::max(_Delay, 0.0f);
    timer->m_RepeatEvery = _RepeatEvery;
    timer->m_Action = std::move(_Action);
    m_Timers.push_back(std::move(timer));
}

// Only sets the flag: erasing here would shift the indices RunTimers is using when an action
// cancels a timer.
void TaskScheduler::CancelInvoke(const Component* _Owner, std::string_view _Name)
{
    for (auto& timer : m_Timers)
        if (timer->m_Owner == _Owner && timer->m_Name == _Name)
            timer->m_Cancelled = true;
}

void TaskScheduler::CancelAllInvokes(const Component* _Owner)
{
    for (auto& timer : m_Timers)
        if (timer->m_Owner == _Owner)
            timer->m_Cancelled = true;
}

bool TaskScheduler::IsInvoking(const Component* _Owner, std::string_view _Name) const
{
    return std::any_of(m_Timers.begin(), m_Timers.end(),
        [&](const auto& _Timer) { return _Timer->m_Owner == _Owner && _Timer->m_Name == _Name && !_Timer->m_Cancelled; });
}

void TaskScheduler::ForgetOwner(const Component* _Owner)
{
    StopAllCoroutines(_Owner);
    CancelAllInvokes(_Owner);
}

void TaskScheduler::RunTimers()
{
    const double now = Time::Mutable().m_GameTime + c_TimeTolerance;
    // Timers added by an action wait for the next pass, so indices are taken once.
    const size_t count = m_Timers.size();
    for (size_t i = 0; i < count; ++i)
    {
        Timer* timer = m_Timers[i].get();
        for (int fired = 0; !timer->m_Cancelled && timer->m_Due <= now && fired < c_MaxTimerCatchUp; ++fired)
        {
            // Due at 1.0 and repeating every 0.5, with now at 2.2, a timer fires three times and
            // is next due at 2.5. An interval of 0 or less fires once, and IsInvoking is already
            // false inside that action.
            if (timer->m_RepeatEvery > 0.0f)
                timer->m_Due += timer->m_RepeatEvery;
            else
                timer->m_Cancelled = true;
            // The action may add timers (reallocating the list) but never frees this one before Sweep.
            std::function<void()> action = timer->m_Action;
            action();
            timer = m_Timers[i].get();
        }
    }
    Sweep();
}

bool TaskScheduler::IsReady(const Routine& _Routine, bool _EndOfFrame) const
{
    const CoroutineWait& wait = _Routine.m_Handle.promise().m_Wait;
    const long long frame = Time::FrameCount();
    // An end-of-frame wait made in frame 10 is ready at the end of frame 10; one made during that
    // stage carries frame 11.
    if (_EndOfFrame)
        return wait.m_Kind == CoroutineWait::Kind::EndOfFrame && frame >= wait.m_Frame;
    // Even a wait of zero seconds made in frame 10 is refused until frame 11.
    if (frame <= wait.m_Frame)
        return false;
    switch (wait.m_Kind)
    {
    case CoroutineWait::Kind::None:
    case CoroutineWait::Kind::NextFrame: return true;
    case CoroutineWait::Kind::EndOfFrame: return false;
    case CoroutineWait::Kind::ScaledUntil: return Time::Mutable().m_GameTime + c_TimeTolerance >= wait.m_Until;
    case CoroutineWait::Kind::RealUntil: return Time::RealtimeSinceStartup() + c_TimeTolerance >= wait.m_Until;
    // An empty condition counts as met.
    case CoroutineWait::Kind::Until: return !wait.m_Condition || wait.m_Condition();
    }
    return false;
}

void TaskScheduler::RunCoroutines()
{
    // The size is read anew each turn, so coroutines started by a resumed one are visited too;
    // their waits carry the current frame and are not ready yet.
    for (size_t i = 0; i < m_Routines.size(); ++i)
    {
        Routine& routine = *m_Routines[i];
        if (!routine.m_Dead && IsReady(routine, false))
            Resume(routine);
    }
    Sweep();
}

void TaskScheduler::RunEndOfFrame()
{
    // EndOfFrame::Fill reads this flag. Without it, a coroutine started in this stage that awaits
    // EndOfFrame would be resumed again by this same loop.
    m_InEndOfFrameStage = true;
    for (size_t i = 0; i < m_Routines.size(); ++i)
    {
        Routine& routine = *m_Routines[i];
        if (!routine.m_Dead && IsReady(routine, true))
            Resume(routine);
    }
    m_InEndOfFrameStage = false;
    Sweep();
}

void TaskScheduler::Sweep()
{
    std::erase_if(m_Routines, [](const auto& _Routine) { return _Routine->m_Dead && !_Routine->m_Running && !_Routine->m_Handle; });
    std::erase_if(m_Timers, [](const auto& _Timer) { return _Timer->m_Cancelled; });
}
} // namespace Sidestep
