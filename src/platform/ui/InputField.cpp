#include "platform/ui/InputField.h"

#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITree.h"

#include <SDL.h>

namespace Sidestep
{
namespace
{
// The frame in which a field last had the keyboard.
long long s_TypedFrame = -1;
// Bytes of the form 10xxxxxx continue a character; any other byte starts one.
bool IsContinuationByte(unsigned char _Byte) { return (_Byte & 0xC0) == 0x80; }

// The platform's text input exists only with a video system (a window); headless runs type through
// Input::Text directly.
void StartPlatformTextInput(const UIRect& _Rect)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    const glm::vec2 min = ReferenceToScreen(_Rect.m_Min);
    const glm::vec2 max = ReferenceToScreen(_Rect.Max());
    // SDL wants the rectangle the IME's candidate list must not cover, top-left origin. Window points
    // and pixels differ on HiDPI screens; the IME only needs a rough place.
    SDL_Rect rect{int(min.x), Input::ScreenHeight() - int(max.y), int(max.x - min.x), int(max.y - min.y)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void StopPlatformTextInput()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_StopTextInput();
}
} // namespace

// Counts the bytes that start a character, so one three-byte character counts as 1. Malformed
// input is not checked here.
int InputField::CodePointCount(const std::string& _Utf8)
{
    int count = 0;
    for (const char byte : _Utf8)
        if (!IsContinuationByte(static_cast<unsigned char>(byte)))
            ++count;
    return count;
}

// Copies whole characters only, so the limit never cuts one in half. A limit of zero or less gives
// an empty string.
std::string InputField::Sanitise(const std::string& _Utf8, int _Limit)
{
    std::string result;
    int count = 0;
    for (size_t i = 0; i < _Utf8.size();)
    {
        const unsigned char lead = static_cast<unsigned char>(_Utf8[i]);
        size_t length = 1;
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        // A malformed sequence (stray continuation byte, cut-off character) is dropped byte by byte.
        bool valid = lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4);
        // Each promised continuation byte must exist and have the right form; the bounds test
        // comes first so that a cut-off end is not read past.
        for (size_t k = 1; valid && k < length; ++k)
            valid = i + k < _Utf8.size() && IsContinuationByte(static_cast<unsigned char>(_Utf8[i + k]));
        if (!valid)
        {
            ++i;
            continue;
        }
        const bool control = lead < 0x20 || lead == 0x7F;
        if (!control)
        {
            // Tested after the control check, so dropped characters use up none of the limit.
            if (count >= _Limit)
                break;
            result.append(_Utf8, i, length);
            ++count;
        }
        i += length;
    }
    return result;
}

void InputField::SetTextWithoutNotify(const std::string& _Text) { m_Text = Sanitise(_Text, m_CharacterLimit); }

void InputField::SetText(const std::string& _Text)
{
    const std::string previous = m_Text;
    SetTextWithoutNotify(_Text);
    // Compared after cleaning: typing one more letter into a full field changes nothing and raises
    // no event.
    if (m_Text != previous)
        onValueChanged.Invoke(m_Text);
}

void InputField::Focus()
{
    if (m_Focused)
        return;
    m_Focused = true;
    // The rectangle is passed once, on gaining focus; moving the field later does not update it.
    StartPlatformTextInput(Rect());
}

void InputField::EndEdit()
{
    if (!m_Focused)
        return;
    // Cleared before the event, so a handler that calls EndEdit again returns at once.
    m_Focused = false;
    StopPlatformTextInput();
    onEndEdit.Invoke(m_Text);
}

void InputField::OnDisable() { EndEdit(); }

bool InputField::TypedThisFrame() { return s_TypedFrame == Time::FrameCount(); }

void InputField::Update()
{
    // Neither typed into nor pressed: nothing below would change (the groups above are walked only
    // when it matters).
    if (!m_Focused && !Input::GetMouseButtonDown())
        return;
    const bool interactable = m_Interactable && CanvasGroup::InteractableOf(GetGameObject());
    if (!interactable)
    {
        EndEdit();
        return;
    }
    if (Input::GetMouseButtonDown())
    {
        if (UITree::PressedThisFrame() == this)
            Focus();
        else
            EndEdit();
    }
    if (!m_Focused)
        return;
    s_TypedFrame = Time::FrameCount();
    // Every keystroke of the frame in its order: a slow frame may hold several Backspaces and
    // letters typed between them.
    std::string text = m_Text;
    for (const Input::TextEdit& edit : Input::TextEdits())
    {
        if (!edit.m_Backspace)
        {
            text += edit.m_Text;
            continue;
        }
        if (text.empty())
            continue;
        size_t end = text.size() - 1;
        while (end > 0 && IsContinuationByte(static_cast<unsigned char>(text[end])))
            --end;
        text.erase(end);
    }
    SetText(text);
    if (Input::GetKeyDown(Key::Return))
        EndEdit();
}
} // namespace Sidestep

#include "platform/time/Time.h"
#include "platform/ui/detail/UIDraw.h"

namespace Sidestep
{
void InputField::Draw(UIDrawContext& _Context, const UILayout& _Layout, float _Alpha) const
{
    const ImVec2 min = _Context.TopLeft(_Layout.m_Rect);
    const ImVec2 max = _Context.BottomRight(_Layout.m_Rect);
    const float radius = (max.y - min.y) * 0.5f;
    ImDrawList* list = _Context.m_DrawList;
    list->AddRectFilled(ImVec2(min.x, min.y + 3.0f), ImVec2(max.x, max.y + 3.0f), IM_COL32(0, 0, 0, int(60 * _Alpha)), radius);
    list->AddRectFilled(min, max, UIDraw::Color(m_BackgroundColor, _Alpha), radius);
    if (m_Focused)
        list->AddRect(min, max, IM_COL32(255, 196, 40, int(255 * _Alpha)), radius, 0, std::max(2.0f, radius * 0.1f));
    const float size = m_FontSize * _Layout.m_Scale * _Context.m_Scale;
    const bool empty = m_Text.empty();
    const std::string& shown = empty ? m_Placeholder : m_Text;
    // The placeholder borrows the text colour at 40% of its opacity.
    const glm::vec4 colour = empty ? glm::vec4(glm::vec3(m_TextColor), m_TextColor.w * 0.4f) : m_TextColor;
    UIDraw::TextIn(_Context, shown, min, max, size, UIDraw::Color(colour, _Alpha));
    // The caret blinks on real time, after the text.
    if (m_Focused && std::fmod(Time::UnscaledTime(), 1.0f) < 0.55f)
    {
        ImFont* font = _Context.Font(size);
        const float width = empty ? 0.0f : font->CalcTextSizeA(size, 1e6f, 0.0f, m_Text.c_str()).x;
        // Assumes centred text: between edges 100 and 500, a text 80 wide ends at 340 and the
        // caret stands at 342. With an empty text it stands near the middle, over the placeholder.
        const float x = (min.x + max.x + width) * 0.5f + 2.0f;
        list->AddLine(ImVec2(x, min.y + (max.y - min.y) * 0.25f), ImVec2(x, max.y - (max.y - min.y) * 0.25f), UIDraw::Color(m_TextColor, _Alpha), 2.0f);
    }
}
} // namespace Sidestep
