#pragma once
// One dot of a series: a match won (a check mark), lost (a cross), still to play (its number, or the
// cup on the deciding dot). The latest result's mark draws itself in; a streak's lost step can fade its
// check mark back to the number. Animations run on real time.

#include "match/MatchResult.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <glm/vec4.hpp>

#include <array>
#include <string>

namespace Sidestep
{
class GameObject;
class Image;
class Text;
class Transform;
class UIElement;

class MatchSerieDot : public Component
{
public:
    enum class EDisplayMode
    {
        BLACK = 0,
        YELLOW = 1,
    };
    enum class ESize
    {
        BIG = 0,
        NORMAL = 1,
    };

    static constexpr float c_MarkDelay = 0.3f;
    static constexpr float c_MarkDuration = 0.2f;
    static constexpr float c_FadeDelay = 0.8f;
    static constexpr float c_BigFactor = 1.6f;

    static MatchSerieDot* Build(Transform& _Parent, const std::string& _Name, float _Size, EDisplayMode _Mode);

    void Show(int _MatchNumber, MatchResult _Result, bool _Cup, bool _LatestEntry);
    void Hide();
    void FadeSuccess(int _MatchNumber);
    void SetSize(ESize _Size);
    UIElement* RectTransform();

    Ref<Image> m_Background;
    Ref<Text> m_CenterText;
    EDisplayMode m_VisualMode = EDisplayMode::BLACK;
    std::array<std::string, 2> m_BackgroundSprite{"Dot_Black", "Dot_Yellow"};
    std::array<glm::vec4, 2> m_TextColor{glm::vec4(1.0f), glm::vec4(0.1f, 0.1f, 0.16f, 1.0f)};
    Ref<GameObject> m_Cup;
    Ref<Image> m_Validated;
    Ref<Image> m_Canceled;
    float m_Size = 0.0f;

protected:
    void Awake() override;

private:
    Ref<UIElement> m_RectTransform;
};
} // namespace Sidestep
