#pragma once
// The building blocks the screens are laid out with, and the game's palette. Positions and sizes are
// in the 1080 x 1920 reference resolution; the anchor is also the pivot unless given.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace Sidestep
{
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class UIElement;

namespace Palette
{
inline constexpr glm::vec4 c_White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 c_Ink{0.08f, 0.1f, 0.16f, 1.0f};
// Panels and pop-up cards are opaque: nothing of the screen behind may read through them.
inline constexpr glm::vec4 c_Panel{0.09f, 0.12f, 0.22f, 1.0f};
inline constexpr glm::vec4 c_PanelLight{0.16f, 0.2f, 0.34f, 1.0f};
inline constexpr glm::vec4 c_Green{0.26f, 0.78f, 0.33f, 1.0f};
inline constexpr glm::vec4 c_Blue{0.16f, 0.5f, 0.95f, 1.0f};
inline constexpr glm::vec4 c_Yellow{1.0f, 0.78f, 0.16f, 1.0f};
inline constexpr glm::vec4 c_Red{0.91f, 0.25f, 0.22f, 1.0f};
inline constexpr glm::vec4 c_Muted{0.72f, 0.76f, 0.86f, 1.0f};
} // namespace Palette

namespace ScreenRegion
{
// The strip along the bottom edge where the host shows its banner (120 high) or its native advert
// card (8 + 150): the game keeps anything the player must press or read out of it, on every screen
// that can show an advert.
inline constexpr float c_AdvertStrip = 170.0f;
} // namespace ScreenRegion

namespace UIFactory
{
// A bare element (a group or a placement node), optionally with a canvas group.
GameObject* Node(Transform& _Parent, const std::string& _Name, glm::vec2 _Anchor, glm::vec2 _Position, glm::vec2 _Size, bool _WithGroup = false);
// A node stretched over its whole parent.
GameObject* Fill(Transform& _Parent, const std::string& _Name, bool _WithGroup = false);
Image* AddImage(Transform& _Parent, const std::string& _Name, const std::string& _Sprite, const glm::vec4& _Color, glm::vec2 _Anchor,
                glm::vec2 _Position, glm::vec2 _Size);
Image* AddPanel(Transform& _Parent, const std::string& _Name, const glm::vec4& _Color, glm::vec2 _Anchor, glm::vec2 _Position, glm::vec2 _Size,
                float _Radius);
Text* AddText(Transform& _Parent, const std::string& _Name, const std::string& _Content, float _FontSize, const glm::vec4& _Color, glm::vec2 _Anchor,
              glm::vec2 _Position, glm::vec2 _Size);
// A rounded, shadowed button with a label (and an icon left of it when _Icon is set).
Button* AddButton(Transform& _Parent, const std::string& _Name, const std::string& _Label, const glm::vec4& _Color, glm::vec2 _Anchor,
                  glm::vec2 _Position, glm::vec2 _Size, const std::string& _Icon = {}, float _FontSize = 64.0f);
// A round button showing only an icon.
Button* AddIconButton(Transform& _Parent, const std::string& _Name, const std::string& _Icon, const glm::vec4& _Color, glm::vec2 _Anchor,
                      glm::vec2 _Position, float _Diameter, Image** _IconImage = nullptr);
// A ribbon banner ("Banner_Victory", "Banner_TouchDown"...) with its word written over it in the
// current language: the sprites carry no text.
Image* AddRibbon(Transform& _Parent, const std::string& _Name, const std::string& _Sprite, glm::vec2 _Anchor, glm::vec2 _Position, glm::vec2 _Size);
// Shows another banner on a ribbon AddRibbon built, its word with it.
void SetRibbon(Image& _Ribbon, const std::string& _Sprite);
// The table key of a banner's word: "Banner_GoldenGoal" -> "BANNER_GOLDENGOAL".
std::string RibbonKey(const std::string& _Sprite);
} // namespace UIFactory
} // namespace Sidestep
