/*
 * Builds the translated name of a rank from its table key and adds the champion level only when it
 * is not zero.
 */
#include "progression/RankingInfo.h"

#include "core/Localization.h"

namespace Sidestep
{
std::string RankingInfo::LabelKey(const std::string& _RankName)
{
    std::string key = "RANK_" + _RankName;
    for (char& letter : key)
        if (letter == '-' || letter == ' ')
            letter = '_';
    return key;
}

std::string RankingInfo::Label() const
{
    const std::string& name = Tr(LabelKey(RankName));
    return ChampionLevel != 0 ? Tr("RANK_WITH_LEVEL", name, ChampionLevel) : name;
}
} // namespace Sidestep
