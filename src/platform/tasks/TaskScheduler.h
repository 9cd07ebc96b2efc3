#pragma once
// Timers (Invoke, InvokeRepeating) and coroutines of every component, resumed by the frame loop.
// Internal to the engine layer: game code reaches these through Component.

#include "platform/tasks/Coroutine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Sidestep
{
class Component;

class TaskScheduler
{
public:
    ~TaskScheduler();

    CoroutineId StartCoroutine(const Component* _Owner, Coroutine _Coroutine);
    void StopCoroutine(CoroutineId _Id);
    void StopAllCoroutines(const Component* _Owner);
    size_t RunningCoroutineCount(const Component* _Owner) const;

    // _RepeatEvery < 0 fires once.
    void Invoke(const Component* _Owner, std::string _Name, float _Delay, float _RepeatEvery, std::function<void()> _Action);
    void CancelInvoke(const Component* _Owner, std::string_view _Name);
    void CancelAllInvokes(const Component* _Owner);
    bool IsInvoking(const Component* _Owner, std::string_view _Name) const;

    // The owner is being destroyed: its timers and coroutines go with it.
    void ForgetOwner(const Component* _Owner);

    void RunTimers();
    void RunCoroutines();
    void RunEndOfFrame();
    bool InEndOfFrameStage() const { return m_InEndOfFrameStage; }
    void Clear();

private:
    struct Routine
    {
        CoroutineId m_Id = 0;
        const Component* m_Owner = nullptr;
        Coroutine::Handle m_Handle;
        bool m_Running = false;
        bool m_Dead = false;
    };
    struct Timer
    {
        const Component* m_Owner = nullptr;
        std::string m_Name;
        double m_Due = 0.0;
        float m_RepeatEvery = -1.0f;
        std::function<void()> m_Action;
        bool m_Cancelled = false;
    };

    void Resume(Routine& _Routine);
    void Kill(Routine& _Routine);
    bool IsReady(const Routine& _Routine, bool _EndOfFrame) const;
    void Sweep();

    std::vector<std::unique_ptr<Routine>> m_Routines;
    std::vector<std::unique_ptr<Timer>> m_Timers;
    CoroutineId m_NextId = 1;
    bool m_InEndOfFrameStage = false;
};
} // namespace Sidestep
