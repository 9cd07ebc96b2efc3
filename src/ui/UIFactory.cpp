/*
 * Creates the interface elements that the screens are assembled from. Place makes a child object
 * with one element component and sets its layout; nodes, images and texts are built on it, and
 * panels, buttons and ribbons combine those. The functions keep no state and return plain pointers
 * to what they created under the given parent. Child names matter to callers: TimeStopView, for
 * one, finds a button's text by the name "Label".
 */
#include "ui/UIFactory.h"

#include "core/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIElement.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Sidestep::UIFactory
{
namespace
{
template <typename T>
T* Place(Transform& _Parent, const std::string& _Name, glm::vec2 _Anchor, glm::vec2 _Position, glm::vec2 _Size)
{
    GameObject* object = GameObject::Create(_Name, &_Parent);
    T* element = object->AddComponent<T>();
    // The anchor doubles as the pivot, so a position is the offset between the same point of
    // parent and element. With anchor {0, 0.5} and x = 26, the element's left edge lies 26 units
    // inside the parent's left edge.
    element->SetAnchor(_Anchor).SetPivot(_Anchor).SetPosition(_Position).SetSize(_Size);
    return element;
}
} // namespace

GameObject* Node(Transform& _Parent, const std::string& _Name, glm::vec2 _Anchor, glm::vec2 _Position, glm::vec2 _Size, bool _WithGroup)
{
    UIElement* element = Place<UIElement>(_Parent, _Name, _Anchor, _Position, _Size);
    if (_WithGroup)
        element->GetGameObject().AddComponent<CanvasGroup>();
    return &element->GetGameObject();
}

GameObject* Fill(Transform& _Parent, const std::string& _Name, bool _WithGroup)
{
    GameObject* object = Node(_Parent, _Name, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}, _WithGroup);
    // Spreading the anchors from corner to corner with a size of zero makes the object cover its
    // parent and follow its size.
    object->GetComponent<UIElement>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    return object;
}

Image* AddImage(Transform& _Parent, const std::string& _Name, const std::string& _Sprite, const glm::vec4& _Color, glm::vec2 _Anchor,
                glm::vec2 _Position, glm::vec2 _Size)
{
    Image* image = Place<Image>(_Parent, _Name, _Anchor, _Position, _Size);
    image->m_Sprite = _Sprite;
    image->m_Color = _Color;
    return image;
}

Image* AddPanel(Transform& _Parent, const std::string& _Name, const glm::vec4& _Color, glm::vec2 _Anchor, glm::vec2 _Position, glm::vec2 _Size,
                float _Radius)
{
    Image* image = AddImage(_Parent, _Name, {}, _Color, _Anchor, _Position, _Size);
    image->m_CornerRadius = _Radius;
    // Panels cast a shadow by default; a caller that wants a flat one clears the flag afterwards,
    // as the break panel's pips do.
    image->m_Shadow = true;
    return image;
}

Text* AddText(Transform& _Parent, const std::string& _Name, const std::string& _Content, float _FontSize, const glm::vec4& _Color, glm::vec2 _Anchor,
              glm::vec2 _Position, glm::vec2 _Size)
{
    Text* text = Place<Text>(_Parent, _Name, _Anchor, _Position, _Size);
    text->m_Text = _Content;
    text->m_FontSize = _FontSize;
    text->m_Color = _Color;
    return text;
}

namespace
{
// About half the drawn width of a label: a Latin letter is some 0.6 of the font size wide, a Chinese
// character a whole one. Counting bytes would set a Chinese label's icon three letters away per
// character.
float HalfWidthEstimate(const std::string& _Label, float _FontSize)
{
    float half = 0.0f;
    // The bytes are read as unsigned so that the comparisons with 0x80 and above hold where char
    // is signed. Eight Latin letters at size 68 give 8 * 0.3 * 68, about 163 units; two three-byte
    // characters give 2 * 0.5 * 68 = 68.
    for (unsigned char c : _Label)
        if (c < 0x80)
            half += 0.3f;
        else if (c >= 0xE0)
            half += 0.5f; // the lead byte of a three- or four-byte character; continuation bytes add nothing
        else if (c >= 0xC0)
            half += 0.3f;
    return half * _FontSize;
}
} // namespace

Button* AddButton(Transform& _Parent, const std::string& _Name, const std::string& _Label, const glm::vec4& _Color, glm::vec2 _Anchor,
                  glm::vec2 _Position, glm::vec2 _Size, const std::string& _Icon, float _FontSize)
{
    Image* background = AddPanel(_Parent, _Name, _Color, _Anchor, _Position, _Size, _Size.y * 0.32f);
    Button* button = background->GetGameObject().AddComponent<Button>();
    Transform& transform = background->GetTransform();
    // A lighter band on the upper half: the button reads as raised.
    Image* gloss = AddImage(transform, "Gloss", {}, {1.0f, 1.0f, 1.0f, 0.14f}, {0.5f, 1.0f}, {0.0f, -6.0f}, {_Size.x - 24.0f, _Size.y * 0.42f});
    gloss->m_CornerRadius = _Size.y * 0.2f;
    const float iconSize = _Size.y * 0.5f;
    // The label moves right and the icon left, so the pair stays roughly centred. On a button 160
    // high the icon is 80 wide and the shift 48: the icon's centre lies 96 units left of the
    // label's estimated edge, which leaves a gap of 56. Without an icon the label stays in the
    // middle.
    const float labelShift = _Icon.empty() ? 0.0f : iconSize * 0.6f;
    if (!_Icon.empty())
        AddImage(transform, "Icon", _Icon, Palette::c_White, {0.5f, 0.5f}, {-labelShift - HalfWidthEstimate(_Label, _FontSize), 0.0f},
                 {iconSize, iconSize});
    Text* label = AddText(transform, "Label", _Label, _FontSize, Palette::c_White, {0.5f, 0.5f}, {labelShift, 0.0f}, _Size);
    label->m_Bold = true;
    label->m_Outline = true;
    label->m_OutlineColor = {0.0f, 0.0f, 0.0f, 0.25f};
    return button;
}

Button* AddIconButton(Transform& _Parent, const std::string& _Name, const std::string& _Icon, const glm::vec4& _Color, glm::vec2 _Anchor,
                      glm::vec2 _Position, float _Diameter, Image** _IconImage)
{
    Image* background = AddImage(_Parent, _Name, "Circle", _Color, _Anchor, _Position, {_Diameter, _Diameter});
    background->m_Shadow = false;
    Button* button = background->GetGameObject().AddComponent<Button>();
    Image* icon = AddImage(background->GetTransform(), "Icon", _Icon, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {_Diameter * 0.62f, _Diameter * 0.62f});
    // The output pointer is optional; a caller that wants to change the icon later passes one.
    if (_IconImage)
        *_IconImage = icon;
    return button;
}
// Turns a sprite name into its localization key: "Banner_TouchDown" becomes "BANNER_TOUCHDOWN". A
// name without the prefix is used whole, so "Victory" would give "BANNER_VICTORY".
std::string RibbonKey(const std::string& _Sprite)
{
    std::string key = "BANNER_";
    const std::string_view prefix = "Banner_";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The cast to unsigned char is required because toupper is undefined for negative values other
    // than EOF.
    for (char letter : std::string_view(_Sprite).substr(_Sprite.rfind(prefix, 0) == 0 ? prefix.size() : 0))
        key += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return key;
}

Image* AddRibbon(Transform& _Parent, const std::string& _Name, const std::string& _Sprite, glm::vec2 _Anchor, glm::vec2 _Position, glm::vec2 _Size)
{
    Image* ribbon = AddImage(_Parent, _Name, _Sprite, Palette::c_White, _Anchor, _Position, _Size);
    // The band of the ribbon art: 84% of its width, its middle a little above the centre; the word
    // is drawn as large as the art drew it, 0.42 of the art's height (the art keeps a 4.2 : 1 shape).
    const float height = std::min(_Size.y, _Size.x / 4.2f);
    // For a ribbon of 920 by 220 the width is the limit: 920 / 4.2 is about 219, which gives a
    // font size of about 92.
    Text* label = AddText(ribbon->GetTransform(), "Label", Tr(RibbonKey(_Sprite)), height * 0.42f, Palette::c_White, {0.5f, 0.5f},
                          {0.0f, height * 0.075f}, {_Size.x * 0.8f, height * 0.7f});
    label->m_Bold = true;
    label->m_Outline = true;
    label->m_OutlineColor = {0.0f, 0.0f, 0.0f, 0.6f};
    return ribbon;
}

void SetRibbon(Image& _Ribbon, const std::string& _Sprite)
{
    _Ribbon.m_Sprite = _Sprite;
    // Sprite and word change together, so the text always matches the banner. The label keeps the
    // font size and box from AddRibbon; a ribbon without a text only changes its art.
    if (Text* label = _Ribbon.GetGameObject().GetComponentInChildren<Text>(true))
        label->m_Text = Tr(RibbonKey(_Sprite));
}
} // namespace Sidestep::UIFactory
