/*
 * Draws one dot of a match series: a number, a cup, a check or a cross on a round background.
 * Build stacks the images and the text and stores them in the component, Show picks which of them
 * are visible for a result, and FadeSuccess and SetSize change a dot that is already set up. The
 * marks are animated through their fill amount, so Show first stops tweens still running on them.
 */
#include "ui/MatchSerieDot.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIFactory.h"

namespace Sidestep
{
MatchSerieDot* MatchSerieDot::Build(Transform& _Parent, const std::string& _Name, float _Size, EDisplayMode _Mode)
{
    Image* background = UIFactory::AddImage(_Parent, _Name, "Dot_Black", Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {_Size, _Size});
    Transform& transform = background->GetTransform();
    Text* centre = UIFactory::AddText(transform, "Number", "", _Size * 0.5f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {_Size, _Size});
    centre->m_Bold = true;
    centre->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f}).SetSize({0.0f, 0.0f});
    Image* cup = UIFactory::AddImage(transform, "Cup", "Cup", Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Anchored by fractions of the dot, the cup keeps 70% of its side at any size: 70 units on a
    // dot of 100. The marks below work the same way, so SetSize need not touch them.
    cup->SetAnchors({0.15f, 0.15f}, {0.85f, 0.85f}).SetSize({0.0f, 0.0f});
    Image* validated = UIFactory::AddImage(transform, "Validated", "Check", Palette::c_Green, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    validated->SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f}).SetSize({0.0f, 0.0f});
    // A horizontal fill lets the mark be wiped in by Show and wiped out by FadeSuccess.
    validated->m_FillMethod = FillMethod::Horizontal;
    Image* canceled = UIFactory::AddImage(transform, "Canceled", "Cross", Palette::c_Red, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    canceled->SetAnchors({0.12f, 0.12f}, {0.88f, 0.88f}).SetSize({0.0f, 0.0f});
    canceled->m_FillMethod = FillMethod::Horizontal;

    MatchSerieDot* dot = background->GetGameObject().AddComponent<MatchSerieDot>();
    dot->m_Background = background;
    dot->m_CenterText = centre;
    dot->m_VisualMode = _Mode;
    dot->m_Cup = &cup->GetGameObject();
    dot->m_Validated = validated;
    dot->m_Canceled = canceled;
    dot->m_Size = _Size;
    return dot;
}

// Takes the laid-out width as the normal size, the base from which SetSize works.
void MatchSerieDot::Awake()
{
    if (UIElement* element = RectTransform())
        m_Size = element->m_Size.x;
}

// Finds the element on first use and keeps it; null is returned when the object has none.
UIElement* MatchSerieDot::RectTransform()
{
    if (!m_RectTransform)
        m_RectTransform = GetGameObject().GetComponent<UIElement>();
    return m_RectTransform.Get();
}

void MatchSerieDot::Show(int _MatchNumber, MatchResult _Result, bool _Cup, bool _LatestEntry)
{
    // Index 1, the second look, is used only for a draw in YELLOW mode. Sprite and text colour
    // share the index and so change together.
    const size_t look = (_Result == MatchResult::Draw && m_VisualMode == EDisplayMode::YELLOW) ? 1 : 0;
    if (Image* background = m_Background.Get())
        background->m_Sprite = m_BackgroundSprite[look];
    Text* centre = m_CenterText.Get();
    if (centre)
        centre->m_Color = m_TextColor[look];
    Image* validated = m_Validated.Get();
    Image* canceled = m_Canceled.Get();
    for (Image* mark : {validated, canceled})
        if (mark)
        {
            // A mark from an earlier show (filling in or fading out) must not run over this one.
            Tweens::Kill(mark);
            mark->m_FillAmount = 1.0f;
        }
    if (validated)
        validated->GetGameObject().SetActive(_Result == MatchResult::Success);
    if (canceled)
        canceled->GetGameObject().SetActive(_Result == MatchResult::Defeat);
    if (GameObject* cup = m_Cup.Get())
        cup->SetActive(_Cup);
    // The number appears only on a draw without a cup and with a match number above 0; in other
    // cases the text is cleared, so no old number stays under a mark.
    if (centre)
        centre->m_Text = (_Result == MatchResult::Draw && !_Cup && _MatchNumber > 0) ? std::to_string(_MatchNumber) : std::string();
    GetGameObject().SetActive(true);
    if (_LatestEntry)
        if (Image* mark = _Result == MatchResult::Success ? validated : canceled)
        {
            // Emptied at once, so the mark stays unseen during the delay before it fills in.
            mark->m_FillAmount = 0.0f;
            Tweens::Play(Tweens::FillAmount(*mark, 1.0f, c_MarkDuration))->SetDelay(c_MarkDelay);
        }
}

void MatchSerieDot::Hide() { GetGameObject().SetActive(false); }

// Writes the number first, so that it comes into view as the check is wiped away. A number of 0 or
// less leaves the text alone.
void MatchSerieDot::FadeSuccess(int _MatchNumber)
{
    if (_MatchNumber > 0)
        if (Text* centre = m_CenterText.Get())
            centre->m_Text = std::to_string(_MatchNumber);
    if (Image* validated = m_Validated.Get())
        Tweens::Play(Tweens::FillAmount(*validated, 0.0f, c_MarkDuration))->SetDelay(c_FadeDelay);
}

// Always scales from m_Size, which is not changed here, so asking for BIG twice does not enlarge
// the dot twice. The font follows at half the side, the ratio Build uses.
void MatchSerieDot::SetSize(ESize _Size)
{
    const float side = _Size == ESize::BIG ? m_Size * c_BigFactor : m_Size;
    if (UIElement* element = RectTransform())
        element->m_Size = {side, side};
    if (Text* centre = m_CenterText.Get())
        centre->m_FontSize = side * 0.5f;
}
} // namespace Sidestep
