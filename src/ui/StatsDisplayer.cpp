/*
 * Lays out a card of four match figures, each a large value over a muted caption, and later writes
 * a match's statistics into them. Build creates the whole card and stores a reference to each
 * value text in the component. DisplayStats only rewrites those texts, so every figure reads "0"
 * until it is first called.
 */
#include "ui/StatsDisplayer.h"

#include "core/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "teams/StatsInfo.h"
#include "ui/UIFactory.h"

#include <string>

namespace Sidestep
{
StatsDisplayer* StatsDisplayer::Build(Transform& _Parent, const char* _Name, float _Y)
{
    Image* card = UIFactory::AddPanel(_Parent, _Name, Palette::c_Panel, {0.5f, 0.5f}, {0.0f, _Y}, {960.0f, 230.0f}, 40.0f);
    Transform& transform = card->GetTransform();
    StatsDisplayer* displayer = card->GetGameObject().AddComponent<StatsDisplayer>();
    const auto figure = [&transform](int _Column, const char* _Name, const char* _CaptionKey, Ref<Text>& _Value) {
        // Columns are 240 units apart and centred on the card: 0 to 3 give x = -360, -120, 120 and
        // 360. Boxes 230 wide leave 10 units between neighbours.
        const float x = -360.0f + 240.0f * static_cast<float>(_Column);
        Text* value = UIFactory::AddText(transform, _Name, "0", 92.0f, Palette::c_White, {0.5f, 0.5f}, {x, 26.0f}, {230.0f, 110.0f});
        value->m_Bold = true;
        UIFactory::AddText(transform, "Caption", Tr(_CaptionKey), 34.0f, Palette::c_Muted, {0.5f, 0.5f}, {x, -62.0f}, {230.0f, 50.0f});
        _Value = value;
    };
    // The second figure counts every contact with an opponent, whatever its outcome: it says
    // "contacts", so that it never reads against the shop's won tackles.
    figure(0, "Touchdowns", "STAT_TOUCHDOWNS", displayer->m_Touchdowns);
    figure(1, "Contacts", "STAT_CONTACTS", displayer->m_Tackles);
    figure(2, "Yards", "STAT_YARDS", displayer->m_Yards);
    figure(3, "Dodges", "STAT_DODGES", displayer->m_Dodges);
    return displayer;
}

void StatsDisplayer::DisplayStats(const StatsInfo& _Stats)
{
    // Each reference is resolved before use, so a figure whose text is gone is skipped while the
    // others still update.
    if (Text* text = m_Touchdowns.Get())
        text->m_Text = std::to_string(_Stats.m_TouchDown);
    if (Text* text = m_Tackles.Get())
        text->m_Text = std::to_string(_Stats.m_Tackle);
    if (Text* text = m_Yards.Get())
        text->m_Text = FormatYards(_Stats.m_Yards);
    if (Text* text = m_Dodges.Get())
        text->m_Text = std::to_string(_Stats.m_Dodge);
}
} // namespace Sidestep
