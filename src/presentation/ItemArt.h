#pragma once
// The art of each cosmetic item, in one table keyed by the item's key (its data record's m_Key): the
// icon the shop shows and, for a ball skin, the ball's model, for a player skin, the body the players
// wear. Adding an item takes its data record and its entry here; the data check refuses an item of the
// catalogue without an entry, an icon or (a ball or a player skin) a model, naming the file and the item. Team colours need no entry: their art is their colour, worn
// by the shared jersey sprite their record names.

#include "presentation/IconShapes.h"

#include <glm/vec4.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace Sidestep
{
// How a ball skin's model looks: its leather, laces and stripes and the trail behind it.
struct BallLook
{
    const char* m_Name; // names the model's materials
    glm::vec4 m_Leather;
    float m_Glossiness;
    bool m_Glowing;
    glm::vec4 m_Laces;
    glm::vec4 m_Stripes;
    float m_StripeWidth;
    bool m_CentreBand;
    glm::vec4 m_TrailStart;
    glm::vec4 m_TrailEnd;
    float m_TrailTime;
};

struct ItemArtEntry
{
    std::string_view m_Key;
    // The shop's icon, drawn with the pen of the icon's box.
    void (*m_Icon)(const IconShapes::Pen& _Pen);
    // A ball skin's model; none for the other kinds.
    std::optional<BallLook> m_Ball;
    // A player skin's body: BodyModel's number (0 Rookie, 1 Veteran, 2 Tank, 3 Star); none for the
    // other kinds.
    std::optional<int> m_Body = std::nullopt;
};

class ItemArt
{
public:
    // The entry of the item keyed _Key, or null.
    static const ItemArtEntry* Find(std::string_view _Key);
    static const std::vector<ItemArtEntry>& Entries();
    // The sprite every team colour's record names; its tint is the colour.
    static constexpr std::string_view c_JerseySprite = "icon_jersey";
    static void PaintJersey(const IconShapes::Pen& _Pen);
};
} // namespace Sidestep
