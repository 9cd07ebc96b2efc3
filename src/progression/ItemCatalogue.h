#pragma once
// Every cosmetic item of the game, loaded once per process from the authored folders and checked as a
// whole. Items live as long as the process (their saved values are bound once); every reload of the
// game scene's inventory sees the same objects in the same order.
//
// An item's ID is its index in its folder, the folders being read sorted by file name, so the files are
// named to fix the order ("00_Red.json", "01_Blue.json", ...): renaming one changes what a save has
// equipped.
//
// Problems (a bad file, a duplicate key, an empty folder, a colour without a rival outside its family)
// are reported once through Resources::ReportError, naming the file, and kept in Errors(); a bad file's
// item is left out. Start-up refuses to play while Resources::ReportedErrors() is not empty.

#include "core/Singleton.h"
#include "progression/BallSkinData.h"
#include "progression/CelebrationData.h"
#include "progression/PlayerSkinData.h"
#include "progression/TeamColorData.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Sidestep
{
class ItemCatalogue : public Singleton<ItemCatalogue>
{
public:
    static constexpr const char* c_ColorsPath = "Customization/Colors";
    static constexpr const char* c_BallsPath = "Customization/Balls";
    static constexpr const char* c_PlayersPath = "Customization/Players";
    static constexpr const char* c_CelebrationsPath = "Customization/Celebrations";

    void Init() override;

    const std::vector<TeamColorData*>& TeamColors() const { return m_TeamColors; }
    const std::vector<BallSkinData*>& BallSkins() const { return m_BallSkins; }
    const std::vector<PlayerSkinData*>& PlayerSkins() const { return m_PlayerSkins; }
    const std::vector<CelebrationData*>& Celebrations() const { return m_Celebrations; }
    // Ball skins, team colours, player skins, celebrations: the order every unlock pass walks.
    const std::vector<UnlockableData*>& Items() const { return m_Items; }

    // The items of one shop category as the base kind (TERRAIN: none).
    const std::vector<UnlockableData*>& CategoryItems(EShopCategory _Category) const
    {
        return m_ByCategory[static_cast<std::size_t>(_Category)];
    }

    const std::vector<std::string>& Errors() const { return m_Errors; }
    // The file an item was read from, relative to the data folder ("?" for an item not of the catalogue).
    const std::string& FileOf(const UnlockableData& _Item) const;

    // Unbinds every item's saved values, as a new process would find them (tests that restart the game
    // keep the same catalogue but must read the record afresh).
    void ReleaseItems();

private:
    friend class Singleton<ItemCatalogue>;
    ItemCatalogue() = default;

    template <class T>
    void LoadFolder(const char* _Path, const char* _What, std::vector<std::unique_ptr<T>>& _Owned,
                    std::vector<T*>& _Items);
    void Validate();
    template <class T>
    void CheckSkinIds(const std::vector<T*>& _Skins, std::vector<std::string>& _Errors) const;

    std::vector<std::unique_ptr<TeamColorData>> m_OwnedTeamColors;
    std::vector<std::unique_ptr<BallSkinData>> m_OwnedBallSkins;
    std::vector<std::unique_ptr<PlayerSkinData>> m_OwnedPlayerSkins;
    std::vector<std::unique_ptr<CelebrationData>> m_OwnedCelebrations;
    std::vector<TeamColorData*> m_TeamColors;
    std::vector<BallSkinData*> m_BallSkins;
    std::vector<PlayerSkinData*> m_PlayerSkins;
    std::vector<CelebrationData*> m_Celebrations;
    std::vector<UnlockableData*> m_Items;
    std::array<std::vector<UnlockableData*>, c_ShopCategories.size()> m_ByCategory;
    std::vector<std::string> m_Files; // parallel to m_Items, for messages
    std::vector<std::string> m_Errors;
};
} // namespace Sidestep
