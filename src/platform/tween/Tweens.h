#pragma once
// The tween runner and the tweens the UI uses. Played tweens advance once per frame on real time (the
// frame's unscaled delta), after every component's Update of that frame, whatever the time scale.
// The runner lives on an object that survives scene loads; tweens whose target died are dropped.

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <glm/vec2.hpp>

#include <memory>

namespace Sidestep
{
class CanvasGroup;
class Image;
class UIElement;

class Tweens
{
public:
    // Starts playing a tween (a sequence included) and returns it.
    static std::shared_ptr<Tween> Play(std::shared_ptr<Tween> _Tween);
    static std::shared_ptr<Sequence> PlaySequence();
    // Stops every played tween with this target, completing them first when _Complete.
    static void Kill(const Object* _Target, bool _Complete = false);
    // Drops a tween from the runner without stopping it (a sequence took it over).
    static void Release(const Tween* _Tween);
    static int PlayingCount();

    // Tweens on a value, not yet played (for sequences) ...
    static std::shared_ptr<Tween> Float(std::function<float()> _Getter, float _To, float _Duration, std::function<void(float)> _Setter);
    static std::shared_ptr<Tween> FillAmount(Image& _Image, float _To, float _Duration);
    static std::shared_ptr<Tween> MoveX(UIElement& _Element, float _ToX, float _Duration);
    static std::shared_ptr<Tween> Move(UIElement& _Element, glm::vec2 _To, float _Duration);
    static std::shared_ptr<Tween> Scale(UIElement& _Element, float _To, float _Duration);
    static std::shared_ptr<Tween> Fade(CanvasGroup& _Group, float _To, float _Duration);
    static std::shared_ptr<Tween> ImageAlpha(Image& _Image, float _To, float _Duration);
};
} // namespace Sidestep
