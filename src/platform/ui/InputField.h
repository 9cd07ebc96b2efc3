#pragma once
// One line of text the user types. A tap focuses the field and opens the platform's text input (the
// on-screen keyboard on a phone, the IME for Chinese on desktop); typed text arrives committed, in
// UTF-8. Return or a tap elsewhere ends editing. Backspace removes the last character, not the last
// byte, so a CJK name never ends up as half a character.
//
// What is typed is data: control characters are dropped and the length is capped at m_CharacterLimit
// characters (code points).

#include "platform/events/Event.h"
#include "platform/ui/UIElement.h"

#include <glm/vec4.hpp>

#include <string>

namespace Sidestep
{
class InputField : public UIElement
{
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    int m_CharacterLimit = 16;
    float m_FontSize = 52.0f;
    glm::vec4 m_TextColor{0.12f, 0.14f, 0.2f, 1.0f};
    glm::vec4 m_BackgroundColor{1.0f, 1.0f, 1.0f, 0.95f};
    std::string m_Placeholder;
    bool m_Interactable = true;

    const std::string& GetText() const { return m_Text; }
    // Raises onValueChanged when the text changes.
    void SetText(const std::string& _Text);
    void SetTextWithoutNotify(const std::string& _Text);
    bool IsFocused() const { return m_Focused; }
    void Focus();
    void EndEdit();
    // Whether a field was being typed into during this frame, the Return or Space that ended it
    // included: those keys are the field's then, and screen-wide key handling must leave them alone.
    static bool TypedThisFrame();

    bool IsRaycastTarget() const override { return true; }
    void Draw(UIDrawContext& _Context, const UILayout& _Layout, float _Alpha) const override;

    // The typed text made safe: control characters out, at most _Limit code points.
    static std::string Sanitise(const std::string& _Utf8, int _Limit);
    static int CodePointCount(const std::string& _Utf8);

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::string m_Text;
    bool m_Focused = false;
};
} // namespace Sidestep
