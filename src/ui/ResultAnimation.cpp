/*
 * Keeps a map from state name to a function that builds a tween, and plays the results one at a
 * time on the UIElement of the same object. Play looks the name up, lets the builder pose the
 * element and passes the tween it returns to Tweens, holding on to it so that the next Play or
 * OnDestroy can kill it. The ready-made builders at the end work on the element's scale alone.
 */
#include "ui/ResultAnimation.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIElement.h"

namespace Sidestep
{
void ResultAnimation::AddState(const std::string& _State, StateTween _Tween) { m_States[_State] = std::move(_Tween); }

void ResultAnimation::Play(const std::string& _State)
{
    m_State = _State;
    if (m_Playing)
        m_Playing->Kill();
    // Cleared before the early return below, so a state that plays nothing leaves no killed tween
    // behind to be killed again.
    m_Playing.reset();
    UIElement* element = GetComponent<UIElement>();
    const auto state = m_States.find(_State);
    if (!element || state == m_States.end() || !state->second)
        return;
    if (std::shared_ptr<Tween> tween = state->second(*element))
    {
        tween->SetTarget(&GetGameObject());
        m_Playing = Tweens::Play(std::move(tween));
    }
}

void ResultAnimation::OnDestroy()
{
    if (m_Playing)
        m_Playing->Kill();
}

ResultAnimation::StateTween ResultAnimation::Rest()
{
    return [](UIElement& _Element) -> std::shared_ptr<Tween> {
        _Element.m_Scale = glm::vec2(1.0f);
        return nullptr;
    };
}

// _Seconds is the length of one pulse, not of the whole: scale 1.2, 0.4 seconds and 2 times give
// four tweens of 0.2 seconds, up, down, up, down, 0.8 seconds in all.
ResultAnimation::StateTween ResultAnimation::Pulse(float _Scale, float _Seconds, int _Times)
{
    return [_Scale, _Seconds, _Times](UIElement& _Element) -> std::shared_ptr<Tween> {
        // Starts from full size whatever the previous state left, such as the 0 of Vanish.
        _Element.m_Scale = glm::vec2(1.0f);
        auto sequence = std::make_shared<Sequence>();
        for (int i = 0; i < _Times; ++i)
        {
            auto up = Tweens::Scale(_Element, _Scale, _Seconds * 0.5f);
            up->SetEase(Ease::OutQuad);
            auto down = Tweens::Scale(_Element, 1.0f, _Seconds * 0.5f);
            down->SetEase(Ease::InQuad);
            sequence->Append(up);
            sequence->Append(down);
        }
        return sequence;
    };
}

ResultAnimation::StateTween ResultAnimation::PopIn(float _Seconds)
{
    return [_Seconds](UIElement& _Element) -> std::shared_ptr<Tween> {
        _Element.m_Scale = glm::vec2(0.0f);
        auto grow = Tweens::Scale(_Element, 1.0f, _Seconds);
        // OutBack grows a little past full size before it settles at 1.
        grow->SetEase(Ease::OutBack);
        return grow;
    };
}

ResultAnimation::StateTween ResultAnimation::Vanish()
{
    return [](UIElement& _Element) -> std::shared_ptr<Tween> {
        _Element.m_Scale = glm::vec2(0.0f);
        return nullptr;
    };
}
} // namespace Sidestep
