// The rules of the looks in the real game scene (drawn offscreen, since only a drawing game has
// them): who follows the user's choices, what the puppets play, which stadium shows, and the
// players' animation and effects taking each new character.
#include "core/FSMManager.h"
#include "match/GameManager.h"
#include "platform/animation/Animator.h"
#include "presentation/AnimatorController.h"
#include "presentation/BallModel.h"
#include "presentation/BallSkin.h"
#include "presentation/BodyModel.h"
#include "presentation/CelebrationManager.h"
#include "presentation/Pitch.h"
#include "presentation/PitchManager.h"
#include "presentation/PlayerFxController.h"
#include "presentation/PlayerSkin.h"
#include "presentation/PlayerSkinController.h"
#include "progression/InventoryManager.h"
#include "simulation/MoveSystem.h"
#include "simulation/Player.h"
#include "support/GameFixture.h"
#include "teams/PlayerManager.h"

#include <set>

namespace Sidestep::Testing
{
namespace
{
// Boots the drawn game for every test and keeps its inventory, player and celebration managers at
// hand. The tests change a choice through the inventory and read the result from the players or
// the puppets.
class LooksTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Boot(std::nullopt, true);
        m_Inventory = InventoryManager::Instance();
        m_Players = PlayerManager::Instance();
        m_Celebrations = CelebrationManager::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // three pointers without checking them.
        ASSERT_TRUE(m_Inventory && m_Players && m_Celebrations);
    }
    void StartMatch()
    {
        GameManager::Instance()->OnGameStart.Invoke();
        FSMManager::Instance()->ChangePhase(GamePhase::GAME);
        // Two frames let the match settle after the phase change before a test looks at the
        // players.
        Frames(2);
    }
    static SkinController& Looks(Player* _Player) { return *_Player->GetSkinController(); }
    // The skin a person sees on the player.
    static const PlayerSkin* Shown(Player* _Player) { return Shown(_Player->GetGameObject()); }
    // Searches inactive children too and goes by each skin's own active flag, not by whether the
    // whole model is in view. Returns null when no skin is on. Two active skins record a failure,
    // and the later one is returned.
    static const PlayerSkin* Shown(const GameObject& _Model)
    {
        const PlayerSkin* shown = nullptr;
        for (const PlayerSkin* skin : _Model.GetComponentsInChildren<PlayerSkin>(true))
            if (skin->GetGameObject().ActiveSelf())
            {
                EXPECT_EQ(shown, nullptr) << "one skin at a time";
                shown = skin;
            }
        return shown;
    }

    InventoryManager* m_Inventory = nullptr;
    PlayerManager* m_Players = nullptr;
    CelebrationManager* m_Celebrations = nullptr;
};

TEST_F(LooksTest, TeamAAndTheShopPuppetFollowTheUsersChoicesLiveTeamBAndTheResultPuppetsDoNot)
{
    StartMatch();
    // Taken before the user's choices change, so the later comparison shows that team B kept what
    // it had.
    const std::shared_ptr<Material> opponents = m_Players->m_TeamBMaterial->m_TeamMat;
    const int opponentSkin = m_Players->m_TeamBSkinIndex;
    const int pink = 10;
    // Picks a skin the opponents do not wear: 3 if they have 1, otherwise 1. With a shared skin,
    // the team B check could not tell an untouched team from one that followed the user.
    const int skin = opponentSkin == 1 ? 3 : 1;
    // Previews are enough, nothing has to be equipped. No frame runs before the checks, so the
    // change has to reach players, puppet and pitches within these calls.
    m_Inventory->Preview(EShopCategory::COLOR, pink);
    m_Inventory->Preview(EShopCategory::SKIN, skin);
    const TeamColorData* chosen = m_Inventory->GetTeamColor(pink);

    for (Player* player : m_Players->GetPlayersFrom(Team::A))
    {
        EXPECT_EQ(Looks(player).SkinIndex(), skin);
        ASSERT_NE(Shown(player), nullptr);
        // The controller's index alone would not prove what is drawn, so the visible skin is
        // checked as well.
        EXPECT_EQ(Shown(player)->SkinID(), skin);
        EXPECT_EQ(Shown(player)->GetMaterial(), chosen->m_TeamMat);
    }
    for (Player* player : m_Players->GetPlayersFrom(Team::B))
    {
        ASSERT_NE(Shown(player), nullptr);
        EXPECT_EQ(Shown(player)->SkinID(), opponentSkin);
        EXPECT_EQ(Shown(player)->GetMaterial(), opponents);
    }
    PlayerSkinController* shop = m_Celebrations->ShopPuppet().SkinController;
    EXPECT_EQ(shop->SkinIndex(), skin);
    EXPECT_EQ(shop->GetPlayerSkin()->GetMaterial(), chosen->m_TeamMat);
    // Found through the active flag, so this works even though the result stage need not be
    // showing during play.
    const PlayerSkin* opponentPuppet = Shown(m_Celebrations->OpponentPuppets()[0].SkinController->GetGameObject());
    ASSERT_NE(opponentPuppet, nullptr);
    EXPECT_NE(opponentPuppet->GetMaterial(), chosen->m_TeamMat);
    for (const Ref<Pitch>& pitch : PitchManager::Instance()->Pitches())
        EXPECT_EQ(pitch->Color(Team::A), chosen->m_TeamDarkColor) << "team A's end zones at once";
}

TEST_F(LooksTest, PuppetsPlayTheWinnersAndLosersAnimationsEachDrawingForItself)
{
    // Fixes the user's winning animation, so only the opponents' draws vary below.
    m_Inventory->Equip(EShopCategory::CELEBRATION, 5); // the wave
    StartMatch();
    const std::set<std::string> sulks = {"sad", "Idle"};
    const std::set<std::string> cheers = {"victory", "dance_01_Chicken", "dance_02_HipHop", "dance_03_Robot",
                                          "dance_04_Thriller", "dance_05_Wave", "dance_06_Jump"};
    for (const bool userWins : {true, false})
    {
        std::set<std::string> seen;
        bool differedWithinOneShow = false;
        // The opponents draw at random, so one show proves little. Twelve give the draws room to
        // differ, both within a show and from one show to the next.
        for (int show = 0; show < 12; ++show)
        {
            m_Celebrations->ShowVictory(userWins ? Team::A : Team::B);
            // The user's puppet does not draw: it plays the equipped wave after every win and
            // "sad" after every loss.
            EXPECT_EQ(m_Celebrations->PlayerPuppet().SkinController->LastAnimation(), userWins ? "dance_05_Wave" : "sad");
            std::set<std::string> thisShow;
            for (const Puppet& puppet : m_Celebrations->OpponentPuppets())
            {
                const std::string& animation = puppet.SkinController->LastAnimation();
                EXPECT_TRUE((userWins ? sulks : cheers).count(animation)) << animation;
                EXPECT_EQ(puppet.SkinController->SkinIndex(), m_Players->m_TeamBSkinIndex);
                EXPECT_EQ(puppet.SkinController->GetMaterial(), m_Players->m_TeamBMaterial->m_TeamMat);
                const float speed = puppet.SkinController->GetAnimator()->Speed();
                // Each puppet's playing speed has to lie between 0.7 and 1.3, both ends included.
                EXPECT_TRUE(speed >= 0.7f && speed <= 1.3f) << speed;
                thisShow.insert(animation);
                seen.insert(animation);
            }
            // The set drops duplicates, so a size above one means at least two opponents played
            // different animations in the same show.
            differedWithinOneShow = differedWithinOneShow || thisShow.size() > 1;
        }
        EXPECT_TRUE(differedWithinOneShow) << "each opponent draws for itself";
        // When the user wins, both of the two sulks have to turn up. When the user loses, four of
        // the seven cheers are enough.
        EXPECT_GE(seen.size(), userWins ? 2u : 4u);
    }
}

TEST_F(LooksTest, TheShopPuppetDancesOnlyOnTheCelebrationTab)
{
    const Puppet& shop = m_Celebrations->ShopPuppet();
    m_Celebrations->OnShopCategoryChanged(EShopCategory::COLOR, EShopCategory::COLOR);
    EXPECT_TRUE(m_Celebrations->ShopStage()->ActiveSelf());
    EXPECT_EQ(shop.SkinController->LastAnimation(), "Idle");
    // Made while the colour tab is open, so the puppet has to stay idle.
    m_Inventory->Preview(EShopCategory::CELEBRATION, 1);
    EXPECT_EQ(shop.SkinController->LastAnimation(), "Idle") << "another tab: the choice does not animate it";

    m_Celebrations->OnShopCategoryChanged(EShopCategory::CELEBRATION, EShopCategory::COLOR);
    // Opening the tab plays the equipped celebration, not the 1 previewed a moment ago: a preview
    // does not replace what is equipped.
    EXPECT_EQ(shop.SkinController->LastAnimation(), "victory") << "the equipped one";
    m_Inventory->Preview(EShopCategory::CELEBRATION, 6);
    // With the celebration tab open, a preview reaches the puppet at once, without a frame in
    // between.
    EXPECT_EQ(shop.SkinController->LastAnimation(), "dance_06_Jump");
}

TEST_F(LooksTest, ThePitchIndexShowsOneStadiumAndOneOutOfRangeShowsNone)
{
    PitchManager* manager = PitchManager::Instance();
    ASSERT_EQ(manager->Pitches().size(), 2u);
    EXPECT_EQ(PitchManager::PitchIndex(), 0);
    EXPECT_TRUE(manager->Pitches()[0]->GetGameObject().ActiveSelf()) << "first launch";
    // Each row gives an index and whether each stadium should then show. Index 2 is one past the
    // end and -1 lies before the start. Both hide the two stadiums instead of falling back to the
    // nearest valid one.
    const struct
    {
        int m_Index;
        bool m_First;
        bool m_Second;
    } cases[] = {{1, false, true}, {0, true, false}, {2, false, false}, {-1, false, false}};
    for (const auto& c : cases)
    {
        manager->SwitchPitch(c.m_Index);
        EXPECT_EQ(manager->Pitches()[0]->GetGameObject().ActiveSelf(), c.m_First) << c.m_Index;
        EXPECT_EQ(manager->Pitches()[1]->GetGameObject().ActiveSelf(), c.m_Second) << c.m_Index;
    }
    // The answer depends on the index passed in, not on the -1 the loop left behind. After the
    // last stadium it wraps round: 1 leads back to 0.
    EXPECT_EQ(manager->NextUnlockedPitch(0), 1);
    EXPECT_EQ(manager->NextUnlockedPitch(1), 0);
}

TEST_F(LooksTest, EveryCatalogueSkinHasItsModel)
{
    // Model ids count from zero, so an id equal to the count is already out of range.
    for (const BallSkinData* ball : m_Inventory->BallSkins())
        EXPECT_LT(ball->m_SkinID, BallModel::Count()) << ball->m_Key << " would leave the ball invisible";
    for (const PlayerSkinData* skin : m_Inventory->PlayerSkins())
        EXPECT_LT(skin->m_SkinID, BodyModel::c_Count) << skin->m_Key << " would leave the players invisible";
    // The last ball in the catalogue is the one to miss its model first if the two lists drift
    // apart.
    m_Inventory->Preview(EShopCategory::BALL, static_cast<int>(m_Inventory->BallSkins().size()) - 1);
    int shown = 0;
    // Counts hidden ball models too, going by their own active flag. Exactly one may be on: none
    // would mean an invisible ball, two would overlap.
    for (const BallSkin* model : Scene::Current().FindObjectsOfType<BallSkin>(true))
        shown += model->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(LooksTest, AnimationAndEffectsTakeEachNewCharacterOfTheMoveSystem)
{
    // Takes the second opponent, so team B needs at least two players.
    Player* opponent = m_Players->GetPlayersFrom(Team::B)[1];
    CharacterData swapped;
    // 123 and 321 are there to be recognised: finding them later shows that the values came from
    // this character.
    swapped.m_StateTransitionCaracs.m_SprintSpeed = 123.0f;
    swapped.m_BumpBoosterData = {true, 321.0f};
    // Initialises a move system that is already running, with its own player type. No frame
    // follows, so animation and effects have to take over the new data during this call.
    opponent->GetMoveSystem()->Initialize(opponent->GetPlayerType(), swapped);
    EXPECT_EQ(opponent->GetComponent<AnimatorController>()->StateTransition().m_SprintSpeed, 123.0f);
    EXPECT_EQ(opponent->GetComponent<PlayerFxController>()->BumpBoosterData().m_Speed, 321.0f);
}
} // namespace
} // namespace Sidestep::Testing
