/*
 * Maps the pointer's x to a value between 0 and 1 and draws the bar for it. A press on the slider
 * starts a drag in Update, which feeds SetValue while the button is held; code can call SetValue
 * directly too. Draw derives the fill and the handle from m_Value alone.
 */
#include "platform/ui/Slider.h"

#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITree.h"

#include <algorithm>

namespace Sidestep
{
void Slider::SetValueWithoutNotify(float _Value) { m_Value = std::clamp(_Value, 0.0f, 1.0f); }

void Slider::SetValue(float _Value)
{
    const float previous = m_Value;
    SetValueWithoutNotify(_Value);
    // Compared after clamping, so dragging on past an end raises no further events.
    if (m_Value != previous)
        onValueChanged.Invoke(m_Value);
}

void Slider::Update()
{
    if (!m_Interactable)
        return;
    // Ownership of the drag is settled at the press, so the pointer may then leave the bar and
    // still move the value.
    if (Input::GetMouseButtonDown())
        m_Dragging = CanvasGroup::InteractableOf(GetGameObject()) && UITree::PressedThisFrame() == this;
    if (m_Dragging && Input::GetMouseButton())
    {
        const UIRect rect = Rect();
        const float x = ScreenToReference(Input::MousePosition()).x;
        // For a bar starting at 100 and 400 wide, x = 300 gives 0.5 and x = 600 gives 1.25,
        // clamped to 1. A bar without width gives 0 instead of dividing by zero.
        SetValue(rect.m_Size.x > 0.0f ? (x - rect.m_Min.x) / rect.m_Size.x : 0.0f);
    }
    if (Input::GetMouseButtonUp())
        m_Dragging = false;
}
} // namespace Sidestep

#include "platform/ui/detail/UIDraw.h"

namespace Sidestep
{
void Slider::Draw(UIDrawContext& _Context, const UILayout& _Layout, float _Alpha) const
{
    const ImVec2 min = _Context.TopLeft(_Layout.m_Rect);
    const ImVec2 max = _Context.BottomRight(_Layout.m_Rect);
    const float radius = (max.y - min.y) * 0.5f;
    ImDrawList* list = _Context.m_DrawList;
    list->AddRectFilled(min, max, UIDraw::Color(m_TrackColor, _Alpha), radius);
    if (m_Value > 0.0f)
    {
        // The filled part never gets thinner than its rounded ends.
        const float width = std::max((max.x - min.x) * m_Value, radius * 2.0f);
        const ImVec2 fillMax(min.x + width, max.y);
        // On a bar 200 wide and 20 high, a value of 0.02 would fill 4 pixels but is drawn 20 wide.
        list->AddRectFilled(min, fillMax, UIDraw::Color(m_FillColor, _Alpha), radius);
        list->AddRectFilled(ImVec2(min.x + radius * 0.5f, min.y + (max.y - min.y) * 0.18f), ImVec2(fillMax.x - radius * 0.5f, min.y + (max.y - min.y) * 0.38f),
                            IM_COL32(255, 255, 255, int(70 * _Alpha)), radius * 0.3f);
    }
    if (m_Interactable)
    {
        // The handle follows the true value, not the widened fill, so at 0 its centre sits on the
        // left edge.
        const ImVec2 centre(min.x + (max.x - min.x) * m_Value, (min.y + max.y) * 0.5f);
        list->AddCircleFilled(centre, radius * 1.6f, IM_COL32(255, 255, 255, int(255 * _Alpha)), 32);
        list->AddCircle(centre, radius * 1.6f, UIDraw::Color(m_FillColor, _Alpha), 32, 2.0f);
    }
}
} // namespace Sidestep
