#pragma once
// A rectangle on the screen that takes a click: a press and a release of the primary pointer both inside
// it, while the button is interactable and its object active. Rectangles are in the UI's reference
// resolution (1080 x 1920, origin bottom-left, y up), scaled to the screen.

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

namespace Sidestep
{
struct UIRect
{
    glm::vec2 m_Min{0.0f};
    glm::vec2 m_Size{0.0f};
    bool Contains(glm::vec2 _Point) const
    {
        return _Point.x >= m_Min.x && _Point.y >= m_Min.y && _Point.x <= m_Min.x + m_Size.x && _Point.y <= m_Min.y + m_Size.y;
    }
};

inline constexpr float c_ReferenceWidth = 1080.0f;
inline constexpr float c_ReferenceHeight = 1920.0f;

// Screen pixels to the reference resolution, keeping the aspect by the screen's height.
glm::vec2 ScreenToReference(glm::vec2 _ScreenPoint);

class Button : public Component
{
public:
    Event<> onClick;

    void SetRect(const UIRect& _Rect) { m_Rect = _Rect; }
    const UIRect& Rect() const { return m_Rect; }
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool _Interactable) { m_Interactable = _Interactable; }
    bool IsPressed() const { return m_Pressed; }
    // Runs the click as a pointer would.
    void Click() { onClick.Invoke(); }

protected:
    void Update() override;
    void OnDisable() override { m_Pressed = false; }

private:
    UIRect m_Rect{{390.0f, 120.0f}, {300.0f, 140.0f}};
    bool m_Interactable = true;
    bool m_Pressed = false;
};
} // namespace Sidestep
