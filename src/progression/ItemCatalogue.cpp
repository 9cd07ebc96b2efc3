/*
 * Loads four folders of cosmetic items into owning vectors and builds pointer lists over them: one
 * per kind, one joined list and one per shop category. Init drives this and ends with Validate,
 * which checks rules that span several items. m_Items and m_Files run in parallel, and FileOf
 * relies on that to name a file in a message. Validation reports problems but takes no item out of
 * the lists.
 */
#include "progression/ItemCatalogue.h"

#include "platform/resources/Resources.h"

#include <map>

namespace Sidestep
{
// _Items points at the objects _Owned holds; when _Owned grows it moves the unique_ptrs and not
// the objects, so those pointers stay valid.
template <class T>
void ItemCatalogue::LoadFolder(const char* _Path, const char* _What, std::vector<std::unique_ptr<T>>& _Owned,
                               std::vector<T*>& _Items)
{
    AssetList<T> list = Resources::LoadAll<T>(_Path);
    // Resources has reported these already.
    m_Errors.insert(m_Errors.end(), list.m_Errors.begin(), list.m_Errors.end());
    // A folder whose files all failed has its errors already; this message is for one that gave
    // neither items nor errors.
    if (list.m_Assets.empty() && list.m_Errors.empty())
    {
        m_Errors.push_back(std::string(_Path) + ": no " + _What + " found in " + Resources::DataPath(_Path));
        Resources::ReportError(m_Errors.back());
    }
    for (Asset<T>& asset : list.m_Assets)
    {
        _Owned.push_back(std::make_unique<T>(std::move(asset.m_Data)));
        _Items.push_back(_Owned.back().get());
        m_Files.push_back(asset.m_File);
    }
}

// Appends without clearing, so a second run on the same catalogue would list items twice.
void ItemCatalogue::Init()
{
    // Load in the order of Items so m_Files lines up with it.
    LoadFolder(c_BallsPath, "ball skins", m_OwnedBallSkins, m_BallSkins);
    LoadFolder(c_ColorsPath, "team colours", m_OwnedTeamColors, m_TeamColors);
    LoadFolder(c_PlayersPath, "player skins", m_OwnedPlayerSkins, m_PlayerSkins);
    LoadFolder(c_CelebrationsPath, "celebrations", m_OwnedCelebrations, m_Celebrations);
    m_Items.insert(m_Items.end(), m_BallSkins.begin(), m_BallSkins.end());
    m_Items.insert(m_Items.end(), m_TeamColors.begin(), m_TeamColors.end());
    m_Items.insert(m_Items.end(), m_PlayerSkins.begin(), m_PlayerSkins.end());
    m_Items.insert(m_Items.end(), m_Celebrations.begin(), m_Celebrations.end());
    for (UnlockableData* item : m_Items)
        m_ByCategory[static_cast<std::size_t>(item->Category())].push_back(item);
    Validate();
}

const std::string& ItemCatalogue::FileOf(const UnlockableData& _Item) const
{
    // Matches by address, so a copy of an item gives "?".
    for (std::size_t i = 0; i < m_Items.size(); ++i)
        if (m_Items[i] == &_Item)
            return m_Files[i];
    static const std::string s_Unknown = "?";
    return s_Unknown;
}

template <class T>
void ItemCatalogue::CheckSkinIds(const std::vector<T*>& _Skins, std::vector<std::string>& _Errors) const
{
    // A skin id names a model: two items showing the same model would be one item sold twice.
    std::map<int, const T*> seen;
    for (const T* skin : _Skins)
    {
        // emplace keeps the first skin of an id: if three share id 4, two errors result and both
        // name the first file. Ball and player skins are checked in separate calls, so an id may
        // occur in both lists.
        auto [found, added] = seen.emplace(skin->m_SkinID, skin);
        if (!added)
            _Errors.push_back(FileOf(*skin) + ": field \"m_SkinID\": " + std::to_string(skin->m_SkinID) +
                              " is already the skin of " + FileOf(*found->second));
    }
}

void ItemCatalogue::Validate()
{
    std::vector<std::string> errors;

    // Keys are the stems of saved keys: two items sharing one would share their saved state.
    std::map<std::string, const UnlockableData*> keys;
    for (const UnlockableData* item : m_Items)
    {
        auto [found, added] = keys.emplace(item->m_Key, item);
        if (!added)
            errors.push_back(FileOf(*item) + ": field \"m_Key\": duplicate key \"" + item->m_Key + "\" (also in " +
                             FileOf(*found->second) + ")");
    }

    CheckSkinIds(m_BallSkins, errors);
    CheckSkinIds(m_PlayerSkins, errors);

    // The opponents take a colour outside the user's family: every colour needs one.
    for (const TeamColorData* color : m_TeamColors)
    {
        // An empty family clashes with none: a red colour and one without a family are rivals both
        // ways, while two reds alone are both reported. A lone colour has no rival either.
        bool hasRival = false;
        for (const TeamColorData* other : m_TeamColors)
            hasRival = hasRival || (other != color && (color->m_ColorFamily.empty() ||
                                                      other->m_ColorFamily != color->m_ColorFamily));
        if (!hasRival)
            errors.push_back(FileOf(*color) + ": field \"m_ColorFamily\": no colour outside the family \"" +
                             color->m_ColorFamily + "\" is left for the opponents");
    }

    for (const std::string& error : errors)
    {
        Resources::ReportError(error);
        m_Errors.push_back(error);
    }
}

void ItemCatalogue::ReleaseItems()
{
    // The objects and lists stay, so pointers already handed out remain valid.
    for (UnlockableData* item : m_Items)
        item->Release();
}
} // namespace Sidestep
