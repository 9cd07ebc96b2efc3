#pragma once
// A horizontal bar with a value between 0 and 1: a track, a filled part and, when interactable, a
// handle the finger drags. Progress bars are sliders that are not interactable.

#include "platform/events/Event.h"
#include "platform/ui/UIElement.h"

#include <glm/vec4.hpp>

namespace Sidestep
{
class Slider : public UIElement
{
public:
    Event<float> onValueChanged;
    glm::vec4 m_TrackColor{0.0f, 0.0f, 0.0f, 0.35f};
    glm::vec4 m_FillColor{1.0f, 0.8f, 0.2f, 1.0f};
    bool m_Interactable = false;

    float Value() const { return m_Value; }
    // Clamped to [0, 1]; raises onValueChanged when the value changes.
    void SetValue(float _Value);
    void SetValueWithoutNotify(float _Value);

    bool IsRaycastTarget() const override { return m_Interactable; }
    void Draw(UIDrawContext& _Context, const UILayout& _Layout, float _Alpha) const override;

protected:
    void Update() override;

private:
    float m_Value = 0.0f;
    bool m_Dragging = false;
};
} // namespace Sidestep
