/*
 * Creates the UI objects that the screens are put together from. Each helper ends up in Place,
 * which makes the child object, adds the element and positions it; the larger helpers then layer
 * images, text and a Button on top. Returned pointers refer to components living on the new scene
 * objects, so callers can go on adjusting them.
 */
#include "ui/UIFactory.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIElement.h"

namespace Sidestep::UIFactory
{
namespace
{
template <typename T>
T* Place(Transform& _Parent, const std::string& _Name, glm::vec2 _Anchor, glm::vec2 _Position, glm::vec2 _Size)
{
    GameObject* object = GameObject::Create(_Name, &_Parent);
    T* element = object->AddComponent<T>();
    // The anchor is also used as the pivot, so a position is the offset between matching points of
    // child and parent. With {0.5, 1} and y = -6, the child's top edge lies 6 below the parent's
    // top edge.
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
    // Node first places the object centred with zero size; spreading the anchors to the parent's
    // corners then makes it follow the parent's full area. The order matters, because Place sets a
    // single-point anchor.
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

Button* AddButton(Transform& _Parent, const std::string& _Name, const std::string& _Label, const glm::vec4& _Color, glm::vec2 _Anchor,
                  glm::vec2 _Position, glm::vec2 _Size, const std::string& _Icon, float _FontSize)
{
    // The corner radius follows the height: a button 170 high gets 54.4, so buttons of different
    // sizes keep the same rounding.
    Image* background = AddPanel(_Parent, _Name, _Color, _Anchor, _Position, _Size, _Size.y * 0.32f);
    Button* button = background->GetGameObject().AddComponent<Button>();
    Transform& transform = background->GetTransform();
    // A lighter band on the upper half: the button reads as raised.
    Image* gloss = AddImage(transform, "Gloss", {}, {1.0f, 1.0f, 1.0f, 0.14f}, {0.5f, 1.0f}, {0.0f, -6.0f}, {_Size.x - 24.0f, _Size.y * 0.42f});
    gloss->m_CornerRadius = _Size.y * 0.2f;
    const float iconSize = _Size.y * 0.5f;
    // With an icon the label moves right to make room. At height 170 the icon is 85 wide and the
    // shift is 51; without an icon the label stays centred.
    const float labelShift = _Icon.empty() ? 0.0f : iconSize * 0.6f;
    // Half the label's width is estimated as 0.3 of the font size per character, and the icon is
    // moved left by that plus the shift. Eight characters at size 70 give -51 - 168 = -219. The
    // length is counted in bytes, so accented letters push the icon further out.
    if (!_Icon.empty())
        AddImage(transform, "Icon", _Icon, Palette::c_White, {0.5f, 0.5f}, {-labelShift - float(_Label.size()) * _FontSize * 0.3f, 0.0f},
                 {iconSize, iconSize});
    // TimeStopView::Build finds this child by the name "Label" to move it, so renaming it here
    // would leave that label under the countdown ring.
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
    // The icon takes 62% of the diameter, for example 62 on a circle of 100, which leaves a rim of
    // 19 on each side.
    Image* icon = AddImage(background->GetTransform(), "Icon", _Icon, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {_Diameter * 0.62f, _Diameter * 0.62f});
    // The out pointer is optional; a caller passes one when it needs the icon image itself later,
    // and null is skipped.
    if (_IconImage)
        *_IconImage = icon;
    return button;
}
} // namespace Sidestep::UIFactory
