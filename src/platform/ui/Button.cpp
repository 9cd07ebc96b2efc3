#include "platform/ui/Button.h"

#include "platform/input/Input.h"

namespace Sidestep
{
glm::vec2 ScreenToReference(glm::vec2 _ScreenPoint)
{
    const float scale = c_ReferenceHeight / static_cast<float>(Input::ScreenHeight());
    const float referenceScreenWidth = static_cast<float>(Input::ScreenWidth()) * scale;
    // The reference canvas is centred horizontally on screens wider or narrower than 9:16.
    return {_ScreenPoint.x * scale - (referenceScreenWidth - c_ReferenceWidth) * 0.5f, _ScreenPoint.y * scale};
}

void Button::Update()
{
    const bool inside = m_Rect.Contains(ScreenToReference(Input::MousePosition()));
    if (Input::GetMouseButtonDown())
        m_Pressed = m_Interactable && inside;
    if (Input::GetMouseButtonUp())
    {
        const bool clicked = m_Pressed && m_Interactable && inside;
        m_Pressed = false;
        if (clicked)
            onClick.Invoke();
    }
}
} // namespace Sidestep
