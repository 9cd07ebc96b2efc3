#pragma once
// What one experience total means: the rank it reaches and how far into that rank it is. Past the
// last row the rank index keeps counting, one per champion level, shown with the last row's looks.

#include <glm/vec4.hpp>

#include <string>

namespace Sidestep
{
struct RankingInfo
{
    std::string RankName;
    int Rank = 0;
    int ChampionLevel = 0;
    int Xp = 0;
    int XpToReach = 0;
    std::string SpriteRank;
    glm::vec4 RankColor{1.0f, 1.0f, 1.0f, 1.0f};

    float Progress() const { return XpToReach > 0 ? static_cast<float>(Xp) / static_cast<float>(XpToReach) : 0.0f; }
    // The name as the player reads it, in the current language, with the champion level after it.
    std::string Label() const;
    // The table key of a rank's name: "RANK_" and the name, spaces and dashes as "_" ("ALL-STAR" ->
    // "RANK_ALL_STAR"). The rank table names every rank the tables must hold.
    static std::string LabelKey(const std::string& _RankName);
};
} // namespace Sidestep
