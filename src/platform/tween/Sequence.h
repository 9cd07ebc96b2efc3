#pragma once
// Tweens placed on one timeline: Append starts a tween when everything before it is over, Join starts
// it with the previously added one, Insert at a given time. The sequence's own delay and completion
// work as for any tween; its ease is not applied (each part keeps its own).

#include "platform/tween/Tween.h"

#include <memory>
#include <vector>

namespace Sidestep
{
class Sequence final : public Tween
{
public:
    Sequence() : Tween(0.0f) {}

    Sequence& Append(std::shared_ptr<Tween> _Tween);
    Sequence& Join(std::shared_ptr<Tween> _Tween);
    Sequence& Insert(float _AtTime, std::shared_ptr<Tween> _Tween);
    Sequence& AppendInterval(float _Seconds);
    Sequence& AppendCallback(std::function<void()> _Action);

protected:
    void Apply(float) override {}
    void AdvanceInner(float _Elapsed) override;

private:
    struct Part
    {
        float m_Start = 0.0f;
        float m_Consumed = 0.0f;
        std::shared_ptr<Tween> m_Tween;
    };
    std::vector<Part> m_Parts;
    float m_LastStart = 0.0f;
};
} // namespace Sidestep
