/*
 * Builds the surroundings an inventory test needs and takes them down again. SetUp writes JSON
 * files into a temp folder and points the resources there; StartGame() then creates the managers
 * and hands back the inventory, which works on the catalogue read from those files. Tests may add
 * or replace files with WriteAsset(), but must reset the catalogue afterwards for them to be read.
 * Saved values live in a second temp folder owned by the base class, so a restart keeps both the
 * files and the save.
 */
#pragma once
// A small catalogue of items in a temp data folder, the real save record, a pinned date and culture, and
// the game scene's managers the inventory listens to. RestartGame() is a new process: the scene goes, the
// items forget their saved values, the store is read again from disk.
//
// The catalogue: six colours in three families of two (a*, b*, c*), two balls, three skins, and one
// celebration per unlocking method with a goal no test reaches, named "celebration_<METHOD>".

#include "core/FSMManager.h"
#include "match/GameManager.h"
#include "platform/datetime/DateCulture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "progression/InventoryManager.h"
#include "progression/ItemCatalogue.h"
#include "progression/RankingManager.h"
#include "progression/SaveFixture.h"
#include "simulation/Ball.h"
#include "support/StandInWiring.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace Sidestep::Testing
{
class ItemFixture : public SaveFixture
{
protected:
    StandInWiring m_Wiring;
    using Method = UnlockableData::EUnlockingMethod;
    using Timeframe = UnlockableData::EUnlockingTimeframe;

    // Far above the goals of the other items here, which end at 50, so progress made in a test
    // does not unlock these celebrations by accident.
    static constexpr float c_Unreachable = 1000.0f;

    void SetUp() override
    {
        // The base goes first: it starts the engine and opens an empty store, and the steps after
        // it build on that.
        SaveFixture::SetUp();
        DateTime::OverrideNow(*DateTime::FromParts(2026, 12, 23, 10, 0, 0));
        DateCulture::SetCurrent(DateCulture::FromName("en-US"));
        WriteCatalogue();
        Resources::SetRoot(m_Assets.Path());
        Resources::ClearReportedErrors();
        // Comes after the files and the root are in place. An instance left by an earlier test
        // would still hold that test's items.
        ItemCatalogue::ResetInstance();
    }

    void TearDown() override
    {
        // Both events are static and outlive the test. Handlers left in them could call into
        // objects that are gone when a later test unlocks an item.
        UnlockableData::OnDataUnlocked.Clear();
        UnlockableData::OnItemNoveltyChanged.Clear();
        m_Engine.reset(); // the scene goes before the catalogue its managers point into
        ItemCatalogue::ResetInstance();
        Resources::SetRoot("");
        Resources::ClearReportedErrors();
        // An empty optional lifts the pinned date, so later tests get the real clock again.
        DateTime::OverrideNow(std::nullopt);
        DateCulture::ResetCurrent();
        SaveFixture::TearDown();
    }

    // The managers of the game scene the inventory needs, then the inventory, then its first frame.
    InventoryManager& StartGame()
    {
        // The order matters: the managers the inventory listens to exist before it does, and its
        // connections are made before the first frame runs.
        m_Wiring.ConnectPhases(*GameObject::Create("FSMManager")->AddComponent<FSMManager>());
        GameObject::Create("UserInfo")->AddComponent<UserInfo>();
        GameObject::Create("RankingManager")->AddComponent<RankingManager>();
        GameManager* match = nullptr;
        // The ball is created before the match manager, and both only on request. Without them the
        // inventory runs with no match connected.
        if (m_WithMatch)
        {
            GameObject::Create("Ball")->AddComponent<Ball>();
            match = GameObject::Create("GameManager")->AddComponent<GameManager>();
        }
        InventoryManager* inventory = GameObject::Create("InventoryManager")->AddComponent<InventoryManager>();
        m_Wiring.ConnectInventory(*inventory);
        if (match)
            inventory->ConnectMatch(*match);
        Frames(1);
        return *InventoryManager::Instance();
    }

    // Runs one frame after the Destroy calls, so the scene has moved on before the caller releases
    // the items the managers point into.
    void EndGame()
    {
        for (GameObject* object : Engine::Current().GetScene().RootObjects())
            GameObject::Destroy(object);
        Frames(1);
    }

    // A new process on the same disk.
    InventoryManager& RestartGame()
    {
        // Scene first, then the items' saved values, then the catalogue, then the store: each step
        // lets go of something that uses the next. References taken earlier from StartGame() or
        // Item() are stale after this call, so tests must fetch them again.
        EndGame();
        ItemCatalogue::Instance().ReleaseItems();
        ItemCatalogue::ResetInstance();
        Restart();
        return StartGame();
    }

    // Searches by key from front to back. An unknown key fails the test but still has to return a
    // reference, so the first item stands in; this needs a catalogue that is not empty.
    UnlockableData& Item(const std::string& _Key)
    {
        for (UnlockableData* item : ItemCatalogue::Instance().Items())
            if (item->m_Key == _Key)
                return *item;
        ADD_FAILURE() << "no item " << _Key;
        return *ItemCatalogue::Instance().Items().front();
    }

    // Method::WIN leads to "celebration_WIN". This works because ToString() gives the same
    // spelling as the method names in WriteCatalogue().
    UnlockableData& ItemOf(Method _Method) { return Item("celebration_" + std::string(ToString(_Method))); }

    // The path is relative to the Customization folder, and missing folders are created. An
    // existing file of that name is replaced. The stream is a temporary, so the file is closed and
    // complete when the call returns.
    void WriteAsset(const std::string& _Relative, const std::string& _Json)
    {
        std::filesystem::path path = std::filesystem::path(m_Assets.Path()) / "data" / "Customization" / _Relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << _Json;
    }

    // Returns the shared members without braces, so that Color(), Skin() and the celebrations can
    // add their own and close the object. The goal is written with six decimals, 3 as 3.000000.
    // Texts are not escaped, so a key must not hold quotes or backslashes.
    static std::string Unlock(const std::string& _Key, const std::string& _Method, float _Goal,
                              const std::string& _Timeframe = "LIFETIME", bool _Default = false)
    {
        return "\"m_Key\": \"" + _Key + "\", \"m_UnlockingMethod\": \"" + _Method +
               "\", \"m_UnlockingGoal\": " + std::to_string(_Goal) + ", \"m_UnlockingTimeframe\": \"" + _Timeframe +
               "\", \"m_UnlockedByDefault\": " + (_Default ? "true" : "false") +
               ", \"m_UnlockDescription\": \"how to get " + _Key + "\"";
    }

    // All colours get the same three colour values; the tests tell them apart by key and family
    // only.
    static std::string Color(const std::string& _Unlock, const std::string& _Family)
    {
        return "{" + _Unlock + R"(, "m_TeamMat": {"m_Color": "#102030"}, "m_TeamBrightColor": "#FFFFFF",
                 "m_TeamDarkColor": "#000000", "m_ColorFamily": ")" +
               _Family + "\"}";
    }

    // Serves balls and player skins alike, as both store their number in m_SkinID. The folder
    // decides which of the two it becomes.
    static std::string Skin(const std::string& _Unlock, int _SkinID)
    {
        return "{" + _Unlock + ", \"m_SkinID\": " + std::to_string(_SkinID) + "}";
    }

    void WriteCatalogue()
    {
        // The number in front of each file name gives the slot order. Slot 0 of every category is
        // owned from the start, and so is color_b0, which gives the user an owned colour in a
        // second family.
        WriteAsset("Colors/0_a0.json", Color(Unlock("color_a0", "CURRENCY", 0, "LIFETIME", true), "A"));
        WriteAsset("Colors/1_a1.json", Color(Unlock("color_a1", "WIN", 1), "A"));
        WriteAsset("Colors/2_b0.json", Color(Unlock("color_b0", "CURRENCY", 0, "LIFETIME", true), "B"));
        WriteAsset("Colors/3_b1.json", Color(Unlock("color_b1", "CURRENCY", 30), "B"));
        WriteAsset("Colors/4_c0.json", Color(Unlock("color_c0", "PLAYED_GAMES", 2), "C"));
        WriteAsset("Colors/5_c1.json", Color(Unlock("color_c1", "TACKLE", 3, "ONE_GAME"), "C"));
        WriteAsset("Balls/0_default.json", Skin(Unlock("ball_default", "CURRENCY", 0, "LIFETIME", true), 0));
        WriteAsset("Balls/1_buy.json", Skin(Unlock("ball_buy", "CURRENCY", 50), 1));
        WriteAsset("Players/0_default.json", Skin(Unlock("skin_default", "CURRENCY", 0, "LIFETIME", true), 0));
        WriteAsset("Players/1_rank.json", Skin(Unlock("skin_rank", "REACH_RANK", 5), 1));
        WriteAsset("Players/2_days.json", Skin(Unlock("skin_days", "PLAY_DAYS", 2), 2));
        const char* methods[] = {"TACKLE",  "JUKE",         "DISTANCE",   "INTERCEPTION", "BALL_POSSESSION",
                                 "SCORE_TOUCHDOWN", "WIN", "PLAYED_GAMES", "REACH_RANK", "PLAY_DAYS",
                                 "SCORE_OVERTIME_TOUCHDOWN", "CURRENCY"};
        WriteAsset("Celebrations/00_default.json",
                   "{" + Unlock("celebration_default", "CURRENCY", 0, "LIFETIME", true) +
                       R"(, "m_CelebrationAnim": "Victory"})");
        // Starts at 1 because 00 is the default celebration. Two digits keep the names in number
        // order when sorted as text, where a plain 10 would come before 2. The longest name,
        // 11_SCORE_OVERTIME_TOUCHDOWN.json with its folder, takes 45 characters of the 64.
        int index = 1;
        for (const char* method : methods)
        {
            char file[64];
            std::snprintf(file, sizeof(file), "Celebrations/%02d_%s.json", index++, method);
            WriteAsset(file, "{" + Unlock(std::string("celebration_") + method, method, c_Unreachable) +
                                 R"(, "m_CelebrationAnim": "Robot"})");
        }
    }

    // Apart from m_Dir, which holds the save, so that reopening the store leaves the item files
    // alone.
    TempDir m_Assets;
    // StartGame() reads this flag, so a test sets it before that call; RestartGame() then keeps
    // the same choice.
    bool m_WithMatch = false; // the ball and the match manager as well
};
} // namespace Sidestep::Testing
