#pragma once
// A change over real (unscaled) time: it runs while the game's time scale is 0, as screen animations
// must. A tween waits its delay, then applies its eased progress every frame until its duration is
// over, then calls its completion once. A tween with a target stops, without completing, when the
// target is destroyed, so a reloaded scene never sees an old screen's tween touch a dead widget.
//
// Tweens are shared: the runner (Tweens::Play) or a sequence keeps the one that plays; the caller may
// keep a handle to kill or complete it.

#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>

namespace Sidestep
{
class Tween : public std::enable_shared_from_this<Tween>
{
public:
    virtual ~Tween() = default;

    Tween& SetDelay(float _Delay);
    Tween& SetEase(Ease _Ease);
    Tween& OnComplete(std::function<void()> _OnComplete);
    Tween& SetTarget(const Object* _Target);

    // Stops at once; the completion never runs.
    void Kill() { m_Killed = true; }
    // Jumps to the end value and completes.
    void Complete();
    bool IsKilled() const { return m_Killed; }
    bool IsComplete() const { return m_Complete; }
    bool HasTarget(const Object* _Target) const;
    bool TargetAlive() const;
    float Delay() const { return m_Delay; }
    float Duration() const { return m_Duration; }
    float TotalDuration() const { return m_Delay + m_Duration; }

    // Advances by _Delta real seconds; true once the tween is over (complete, killed or orphaned).
    bool Advance(float _Delta);

protected:
    explicit Tween(float _Duration) : m_Duration(_Duration > 0.0f ? _Duration : 0.0f) {}
    // Once, when the delay is over (a value tween reads its start value here).
    virtual void Begin() {}
    virtual void Apply(float _Eased) = 0;
    // For tweens made of others: the time they were given beyond their own end is not lost.
    virtual void AdvanceInner(float _Elapsed) { Apply(Evaluate(m_Ease, m_Duration > 0.0f ? _Elapsed / m_Duration : 1.0f)); }

    float m_Duration = 0.0f;

private:
    float m_Delay = 0.0f;
    float m_Elapsed = 0.0f;
    Ease m_Ease = Ease::OutQuad;
    std::function<void()> m_OnComplete;
    std::shared_ptr<ObjectLiveness> m_Target;
    bool m_Begun = false;
    bool m_Killed = false;
    bool m_Complete = false;
};

// A float from a start value to an end value. With a getter the start value is read when the delay is
// over (like a "to" tween); otherwise _From is used.
class FloatTween final : public Tween
{
public:
    FloatTween(std::function<float()> _Getter, float _From, float _To, float _Duration, std::function<void(float)> _Setter);

protected:
    void Begin() override;
    void Apply(float _Eased) override;

private:
    std::function<float()> m_Getter;
    std::function<void(float)> m_Setter;
    float m_From;
    float m_To;
};

// Runs an action once, at its place in time (a sequence's callback).
class CallbackTween final : public Tween
{
public:
    explicit CallbackTween(std::function<void()> _Action) : Tween(0.0f), m_Action(std::move(_Action)) {}

protected:
    void Begin() override
    {
        if (m_Action)
            m_Action();
    }
    void Apply(float) override {}

private:
    std::function<void()> m_Action;
};
} // namespace Sidestep
