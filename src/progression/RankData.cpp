#include "progression/RankData.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Sidestep
{
int RankData::DefineRank(int& _XP) const
{
    if (_XP < 0 || m_Ranks.empty())
        return 0;
    const int last = LastIndex();
    int index = 0;
    for (; index < last; ++index)
    {
        const int cost = m_Ranks[index].m_XP;
        if (_XP - cost < 0)
            return index;
        _XP -= cost;
    }
    // Champion levels all cost the last row's price: divide instead of walking a level at a time, so
    // a huge total costs nothing. A non-positive cost would never end the walk; treat it as 1.
    const int cost = m_Ranks[last].m_XP > 0 ? m_Ranks[last].m_XP : 1;
    index += _XP / cost;
    _XP %= cost;
    return index;
}

const Rank& RankData::RowOf(int _Rank) const
{
    const int last = LastIndex();
    return m_Ranks[static_cast<size_t>(_Rank < 0 ? 0 : (_Rank > last ? last : _Rank))];
}

RankingInfo RankData::RankOf(int _XP) const
{
    RankingInfo info;
    if (m_Ranks.empty())
        return info;
    int remainder = _XP;
    const int index = DefineRank(remainder);
    const Rank& row = RowOf(index);
    info.Rank = index;
    info.ChampionLevel = index < LastIndex() ? 0 : index - LastIndex();
    info.Xp = remainder;
    info.RankName = row.m_RankName;
    info.SpriteRank = row.m_RankVisual;
    info.XpToReach = row.m_XP;
    info.RankColor = row.m_RankColor;
    return info;
}

std::optional<RankData> RankData::Parse(const std::string& _Text, const std::string& _Origin, std::string& _Error)
{
    const nlohmann::json root = nlohmann::json::parse(_Text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        _Error = _Origin + ": not a JSON object";
        return std::nullopt;
    }
    const auto ranks = root.find("m_Ranks");
    if (ranks == root.end() || !ranks->is_array() || ranks->empty())
    {
        _Error = _Origin + ": field m_Ranks must be a non-empty array";
        return std::nullopt;
    }
    RankData data;
    for (size_t i = 0; i < ranks->size(); ++i)
    {
        const nlohmann::json& entry = (*ranks)[i];
        const std::string where = _Origin + ": m_Ranks[" + std::to_string(i) + "]";
        if (!entry.is_object())
        {
            _Error = where + " is not an object";
            return std::nullopt;
        }
        Rank rank;
        if (auto it = entry.find("m_RankName"); it != entry.end())
        {
            if (!it->is_string())
                return _Error = where + ".m_RankName must be a string", std::nullopt;
            rank.m_RankName = it->get<std::string>();
        }
        if (auto it = entry.find("m_RankVisual"); it != entry.end())
        {
            if (!it->is_string())
                return _Error = where + ".m_RankVisual must be a string", std::nullopt;
            rank.m_RankVisual = it->get<std::string>();
        }
        if (auto it = entry.find("m_XP"); it != entry.end())
        {
            if (!it->is_number_integer() || it->get<long long>() <= 0 || it->get<long long>() > 1000000000)
                return _Error = where + ".m_XP must be a positive integer", std::nullopt;
            rank.m_XP = it->get<int>();
        }
        if (auto it = entry.find("m_RankColor"); it != entry.end())
        {
            if (!it->is_array() || it->size() != 4)
                return _Error = where + ".m_RankColor must be an array of 4 numbers", std::nullopt;
            for (int c = 0; c < 4; ++c)
            {
                if (!(*it)[c].is_number())
                    return _Error = where + ".m_RankColor must be an array of 4 numbers", std::nullopt;
                rank.m_RankColor[c] = (*it)[c].get<float>();
            }
        }
        data.m_Ranks.push_back(std::move(rank));
    }
    return data;
}

std::optional<RankData> RankData::Load(const std::string& _Path, std::string& _Error)
{
    std::ifstream file(_Path);
    if (!file)
    {
        _Error = _Path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), _Path, _Error);
}

RankData RankData::Fallback()
{
    RankData data;
    data.m_Ranks.push_back(Rank{"ROOKIE", "Rank_0", 10, {0.6f, 0.6f, 0.6f, 1.0f}});
    data.m_Ranks.push_back(Rank{"CHAMPION", "Rank_1", 100, {1.0f, 0.8f, 0.2f, 1.0f}});
    return data;
}
} // namespace Sidestep
