#pragma once
// The word that says what just happened to the ball ("TACKLED!", "BALL LOST", "INTERCEPTED", or that
// the user's runner has it): large, high on the pitch under the score bar, where it covers no play
// near the runner, and gone within a second (it fades over its last third). A new cue replaces the
// word at once. Real time, so a slowed or frozen game neither stretches nor cuts it.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <string>

namespace Sidestep
{
class CanvasGroup;
class Text;
class Transform;
enum class PossessionCue;

class PossessionBanner : public Component
{
public:
    static constexpr float c_ShownSeconds = 0.9f;

    static PossessionBanner* Build(Transform& _Canvas);
    void Show(PossessionCue _Cue);
    // Taken off at once (a phase change: the word belongs to the play it described).
    void Hide();

    bool IsShown() const;
    std::string Word() const;

protected:
    void Update() override;

private:
    Ref<GameObject> m_Root;
    Ref<Text> m_Text;
    Ref<CanvasGroup> m_Group;
    float m_ShownAt = -100.0f;
};
} // namespace Sidestep
