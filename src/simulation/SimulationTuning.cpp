/*
 * Loads the body record and the characters into memory, then serves characters by name. Errors
 * from both loads gather in one list, while the data is taken over whether or not there were any.
 */
#include "simulation/SimulationTuning.h"

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace Sidestep
{
void SimulationTuning::Load()
{
    m_Errors.clear();
    const AssetResult<PlayerBodyData> body = Resources::Load<PlayerBodyData>(c_PlayerBodyPath);
    m_PlayerBody = body.m_Data;
    m_Errors.insert(m_Errors.end(), body.m_Errors.begin(), body.m_Errors.end());

    const AssetList<CharacterData> characters = Resources::LoadAll<CharacterData>(c_CharactersPath);
    m_Characters.clear();
    for (const Asset<CharacterData>& asset : characters.m_Assets)
    {
        m_Characters.push_back(asset.m_Data);
        // The asset's name replaces whatever the record held, and lookups compare against it.
        m_Characters.back().m_Name = asset.m_Name;
    }
    m_Errors.insert(m_Errors.end(), characters.m_Errors.begin(), characters.m_Errors.end());
}

// The reference points into the stored list or the defaults, so another Load can invalidate it.
const CharacterData& SimulationTuning::Character(std::string_view _Name) const
{
    for (const CharacterData& character : m_Characters)
        if (character.m_Name == _Name)
            return character;
    Log::Warning("Unknown character \"" + std::string(_Name) + "\": default tuning used");
    return m_Defaults;
}
} // namespace Sidestep
