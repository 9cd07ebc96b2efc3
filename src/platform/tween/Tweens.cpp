/*
 * Plays tweens from one hidden component that survives scene loads and advances its list once per
 * LateUpdate with unscaled time. The list shares ownership, so a playing tween lives on without a
 * handle held by the caller. The factories only build a tween and tie it to its target; it moves
 * once it is given to Play or placed in a playing sequence.
 */
#include "platform/tween/Tweens.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIElement.h"

#include <algorithm>
#include <vector>

namespace Sidestep
{
namespace
{
class TweenRunner final : public Component
{
public:
    std::vector<std::shared_ptr<Tween>> m_Playing;

protected:
    // A tween killed during the pass is still in the copy, but its Advance just returns true and
    // the erase finds nothing to remove.
    void LateUpdate() override
    {
        // Tweens started by a completion go in the next frame's pass, never into the running one.
        std::vector<std::shared_ptr<Tween>> playing = m_Playing;
        const float delta = Time::UnscaledDeltaTime();
        for (const std::shared_ptr<Tween>& tween : playing)
            if (tween->Advance(delta))
                std::erase(m_Playing, tween);
    }
};

Ref<TweenRunner> s_Runner;

// Creates the runner on first use, and again if the earlier component is gone. Kill, Release and
// PlayingCount ask s_Runner directly instead, so they never create one.
TweenRunner& Runner()
{
    if (TweenRunner* runner = s_Runner.Get())
        return *runner;
    GameObject* object = GameObject::Create("Tweens");
    GameObject::DontDestroyOnLoad(object);
    s_Runner = object->AddComponent<TweenRunner>();
    return *s_Runner;
}
} // namespace

std::shared_ptr<Tween> Tweens::Play(std::shared_ptr<Tween> _Tween)
{
    // A null tween is ignored and handed back as null.
    if (_Tween)
        Runner().m_Playing.push_back(_Tween);
    return _Tween;
}

std::shared_ptr<Sequence> Tweens::PlaySequence()
{
    auto sequence = std::make_shared<Sequence>();
    Play(sequence);
    return sequence;
}

void Tweens::Kill(const Object* _Target, bool _Complete)
{
    TweenRunner* runner = s_Runner.Get();
    if (!runner || !_Target)
        return;
    // Collected first because a completion callback may play or release tweens, which changes
    // m_Playing during the walk.
    std::vector<std::shared_ptr<Tween>> matching;
    for (const std::shared_ptr<Tween>& tween : runner->m_Playing)
        if (tween->HasTarget(_Target))
            matching.push_back(tween);
    for (const std::shared_ptr<Tween>& tween : matching)
    {
        if (_Complete)
            tween->Complete();
        // After Complete() this only adds the killed flag, as the completion has already run.
        tween->Kill();
        std::erase(runner->m_Playing, tween);
    }
}

// Takes the tween out of the list without killing it. Sequence::Insert relies on this, since a
// tween left here would be advanced by both the runner and the sequence.
void Tweens::Release(const Tween* _Tween)
{
    if (TweenRunner* runner = s_Runner.Get())
        std::erase_if(runner->m_Playing, [_Tween](const std::shared_ptr<Tween>& _Playing) { return _Playing.get() == _Tween; });
}

// A sequence counts as one, whatever number of parts it holds.
int Tweens::PlayingCount()
{
    TweenRunner* runner = s_Runner.Get();
    return runner ? static_cast<int>(runner->m_Playing.size()) : 0;
}

std::shared_ptr<Tween> Tweens::Float(std::function<float()> _Getter, float _To, float _Duration, std::function<void(float)> _Setter)
{
    // The 0.0f start is used only when the getter is empty; otherwise Begin replaces it.
    return std::make_shared<FloatTween>(std::move(_Getter), 0.0f, _To, _Duration, std::move(_Setter));
}

std::shared_ptr<Tween> Tweens::FillAmount(Image& _Image, float _To, float _Duration)
{
    Image* image = &_Image;
    auto tween = Float([image] { return image->m_FillAmount; }, _To, _Duration, [image](float _Value) { image->m_FillAmount = _Value; });
    // The lambdas hold a plain pointer, so this target is what stops the tween before it touches a
    // destroyed image.
    tween->SetTarget(image);
    return tween;
}

std::shared_ptr<Tween> Tweens::MoveX(UIElement& _Element, float _ToX, float _Duration)
{
    UIElement* element = &_Element;
    auto tween = Float([element] { return element->m_Position.x; }, _ToX, _Duration, [element](float _Value) { element->m_Position.x = _Value; });
    tween->SetTarget(element);
    return tween;
}

std::shared_ptr<Tween> Tweens::Move(UIElement& _Element, glm::vec2 _To, float _Duration)
{
    UIElement* element = &_Element;
    // Shared by both lambdas: the getter stores the start position when the delay ends, and the
    // setter reads it. The tween itself runs from 0 to 1, so from (10, 0) to (30, 40) an eased
    // value of 0.5 gives (20, 20).
    auto from = std::make_shared<glm::vec2>(0.0f);
    auto tween = Float(
        [element, from] {
            *from = element->m_Position;
            return 0.0f;
        },
        1.0f, _Duration, [element, from, _To](float _T) { element->m_Position = *from + (_To - *from) * _T; });
    tween->SetTarget(element);
    return tween;
}

std::shared_ptr<Tween> Tweens::Scale(UIElement& _Element, float _To, float _Duration)
{
    UIElement* element = &_Element;
    // Starts from the x scale alone and writes both axes, so an uneven scale becomes uniform at
    // the first step.
    auto tween = Float([element] { return element->m_Scale.x; }, _To, _Duration, [element](float _Value) { element->m_Scale = glm::vec2(_Value); });
    tween->SetTarget(element);
    return tween;
}

std::shared_ptr<Tween> Tweens::Fade(CanvasGroup& _Group, float _To, float _Duration)
{
    CanvasGroup* group = &_Group;
    auto tween = Float([group] { return group->m_Alpha; }, _To, _Duration, [group](float _Value) { group->m_Alpha = _Value; });
    tween->SetTarget(group);
    return tween;
}

std::shared_ptr<Tween> Tweens::ImageAlpha(Image& _Image, float _To, float _Duration)
{
    Image* image = &_Image;
    auto tween = Float([image] { return image->m_Color.w; }, _To, _Duration, [image](float _Value) { image->m_Color.w = _Value; });
    tween->SetTarget(image);
    return tween;
}
} // namespace Sidestep
