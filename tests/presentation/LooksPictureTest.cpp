// Pictures of what the player earns, worn in the real game scene (build/screenshots/looks_*.png):
// a kick-off in an equipped colour, skin and ball, both stadiums, the win and loss stages, a ragdoll
// in flight, and a showroom of every body model and ball.
#include "core/FSMManager.h"
#include "match/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UICanvas.h"
#include "platform/window/Window.h"
#include "presentation/BallModel.h"
#include "presentation/CelebrationManager.h"
#include "presentation/Pitch.h"
#include "presentation/PitchBuilder.h"
#include "presentation/PitchManager.h"
#include "presentation/PlayerDresser.h"
#include "presentation/PlayerSkinController.h"
#include "progression/InventoryManager.h"
#include "progression/ItemCatalogue.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "simulation/RagDoll.h"
#include "support/GameFixture.h"
#include "teams/PlayerManager.h"

#include <filesystem>

namespace Sidestep::Testing
{
namespace
{
// Each test boots the game itself, because SetUp only prepares the folder for the pictures. Saving
// goes through the fixture's window, so Boot has to come before the first Save.
class LooksPictureTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        std::filesystem::create_directories(Directory());
    }
    static std::string Directory() { return std::string(SIDESTEP_TEST_BINARY_DIR) + "/screenshots"; }
    void Save(const std::string& _Name)
    {
        std::string error;
        // A failed save is recorded with its error text, but the test goes on to take the
        // remaining pictures.
        EXPECT_TRUE(m_Window->SaveScreenshot(Directory() + "/" + _Name, error)) << error;
    }
    // Raises the start event before entering the GAME phase. It runs no frames, so the caller
    // decides how far the match plays before a picture.
    void StartMatch()
    {
        GameManager::Instance()->OnGameStart.Invoke();
        FSMManager::Instance()->ChangePhase(GamePhase::GAME);
    }
    // A camera of our own in place of the game's, and no screens over the picture.
    void Overlook(const glm::vec3& _Position, const glm::vec3& _Target)
    {
        // The scan runs before the new camera is created, so it turns off the game's camera and
        // the one left by an earlier Overlook, but not the one about to be made. That lets a test
        // call this several times.
        for (Camera* camera : Scene::Current().FindObjectsOfType<Camera>(false))
            camera->GetGameObject().SetActive(false);
        for (UICanvas* canvas : Scene::Current().FindObjectsOfType<UICanvas>(false))
            canvas->GetGameObject().SetActive(false);
        GameObject* object = GameObject::Create("OverlookCamera");
        object->GetTransform().SetPosition(_Position);
        object->GetTransform().LookAt(_Target);
        Camera* camera = object->AddComponent<Camera>();
        camera->SetMain(true);
        // The far plane has to reach past the longest view: the kick-off overview looks from about
        // 1312 units away.
        camera->SetClipPlanes(2.0f, 5000.0f);
    }
};

TEST_F(LooksPictureTest, KickOffInTheEquippedColourSkinAndBall)
{
    Boot(std::nullopt, true);
    InventoryManager* inventory = InventoryManager::Instance();
    const int purple = 6;
    // The choices are equipped before the match starts, so the picture shows a kick-off that
    // already wears them.
    inventory->Equip(EShopCategory::COLOR, purple);
    inventory->Equip(EShopCategory::SKIN, 2);
    inventory->Equip(EShopCategory::BALL, 2);
    StartMatch();
    Frames(40);
    Save("looks_kickoff.png");

    const PlayerManager* players = PlayerManager::Instance();
    const TeamColorData* user = inventory->GetTeamColor(purple);
    // Compares pointers: team A has to use the inventory's own colour entry and not merely an
    // equal one. The checks below rely on both team colours being set, hence the fatal asserts.
    ASSERT_EQ(players->m_TeamAMaterial, user);
    ASSERT_NE(players->m_TeamBMaterial, nullptr);
    // The opponents' colour has to come from another family, or the two teams would be hard to
    // tell apart on the pitch.
    EXPECT_NE(players->m_TeamBMaterial->m_ColorFamily, user->m_ColorFamily);
    for (Player* player : players->GetPlayersFrom(Team::A))
    {
        EXPECT_EQ(player->GetSkinController()->SkinIndex(), 2);
        EXPECT_EQ(player->GetSkinController()->GetMaterial(), user->m_TeamMat);
    }
    for (Player* player : players->GetPlayersFrom(Team::B))
        EXPECT_EQ(player->GetSkinController()->GetMaterial(), players->m_TeamBMaterial->m_TeamMat);
    for (const Ref<Pitch>& pitch : PitchManager::Instance()->Pitches())
    {
        // The end zones take the dark shade of each team's colour, while the players wear the team
        // material.
        EXPECT_EQ(pitch->Color(Team::A), user->m_TeamDarkColor);
        EXPECT_EQ(pitch->Color(Team::B), players->m_TeamBMaterial->m_TeamDarkColor);
    }

    // The whole pitch from above: team A's end zone at the bottom, team B's at the top.
    Overlook({0.0f, 1250.0f, -420.0f}, {0.0f, 0.0f, -20.0f});
    // One frame has to be drawn through the new camera before the picture is saved.
    Frames(1);
    Save("looks_kickoff_overview.png");
}

TEST_F(LooksPictureTest, BothStadiums)
{
    Boot(std::nullopt, true);
    StartMatch();
    Frames(5);
    for (int index : {0, 1})
    {
        // Switches the stadium in the middle of a running match, then sets up the same view again,
        // so the two pictures can be compared directly.
        PitchManager::Instance()->SwitchPitch(index);
        Overlook({-700.0f, 520.0f, -1100.0f}, {0.0f, 0.0f, -50.0f});
        Frames(1);
        Save("looks_pitch" + std::to_string(index) + ".png");
    }
}

TEST_F(LooksPictureTest, WinAndLossStages)
{
    Boot(std::nullopt, true);
    InventoryManager* inventory = InventoryManager::Instance();
    inventory->Equip(EShopCategory::COLOR, 2);
    inventory->Equip(EShopCategory::SKIN, 3);
    inventory->Equip(EShopCategory::CELEBRATION, 3); // the robot
    StartMatch();
    Frames(20);
    FSMManager::Instance()->ChangePhase(GamePhase::SUCCESS);
    Frames(50);
    Save("looks_win.png");
    const CelebrationManager* celebrations = CelebrationManager::Instance();
    EXPECT_EQ(celebrations->PlayerPuppet().SkinController->LastAnimation(), "dance_03_Robot");

    // Goes straight from the win to the loss, so the same puppet has to drop its dance and take up
    // the sad animation.
    FSMManager::Instance()->ChangePhase(GamePhase::FAILURE);
    Frames(50);
    Save("looks_loss.png");
    EXPECT_EQ(celebrations->PlayerPuppet().SkinController->LastAnimation(), "sad");
}

TEST_F(LooksPictureTest, ARagdollInFlight)
{
    Boot(std::nullopt, true);
    StartMatch();
    Frames(30);
    // The opponent nearest the user's runner goes down hard, knocked back towards the camera's side.
    PlayerManager* players = PlayerManager::Instance();
    Player* user = players->User();
    Player* victim = nullptr;
    // Linear search for the nearest: the first player is taken because victim is still null, and
    // later ones replace it only when strictly closer. Team B needs at least one player, since
    // victim is used without a check.
    for (Player* player : players->GetPlayersFrom(Team::B))
        if (!victim || player->SqrtDistanceFrom(user->Position()) < victim->SqrtDistanceFrom(user->Position()))
            victim = player;
    // Direction and speed are set before the state changes, so they are in place when the ragdoll
    // starts.
    victim->GetPhysicBody()->SetBumpDirection({1.0f, 0.0f, -1.0f});
    victim->GetPhysicBody()->SetSpeed(60.0f);
    // Remembered before the fall, because the body moves away. The camera then aims 10 units along
    // x and -10 along z from here, the way the bump sends the victim.
    const glm::vec3 fall = victim->Position();
    victim->SetState(MoveState::Ragdoll);
    Frames(12);
    Overlook(fall + glm::vec3(-60.0f, 40.0f, -90.0f), fall + glm::vec3(10.0f, 25.0f, -10.0f));
    Frames(1);
    Save("looks_ragdoll.png");
    // The camera stays where it is, so the second picture shows the same spot 43 frames after the
    // fall began.
    Frames(30);
    Save("looks_ragdoll_late.png");
}

// The shop's stage, as the shop screen will show it: its puppet dancing on the celebration tab.
TEST_F(LooksPictureTest, ShopStage)
{
    Boot(std::nullopt, true);
    InventoryManager::Instance()->Equip(EShopCategory::CELEBRATION, 2); // the hip-hop
    FSMManager::Instance()->ChangePhase(GamePhase::SHOP);
    // The first argument is the tab now open; it decides whether the puppet dances.
    CelebrationManager::Instance()->OnShopCategoryChanged(EShopCategory::CELEBRATION, EShopCategory::COLOR);
    Frames(30);
    Save("looks_shop.png");
}

// Every body model in a colour of its own, and every ball, side by side on the day pitch.
TEST_F(LooksPictureTest, Showroom)
{
    Boot(std::nullopt, true);
    PitchManager::Instance()->SwitchPitch(1);
    GameObject* room = GameObject::Create("Showroom");
    const auto& colors = ItemCatalogue::Instance().TeamColors();
    // Indices into the team colours, one for each model. All four differ, so the bodies are easy
    // to tell apart.
    const int colorOf[4] = {1, 0, 4, 3};
    for (int id = 0; id < BallModel::Count(); ++id)
    {
        GameObject* ball = GameObject::Create("Ball" + std::to_string(id), &room->GetTransform());
        // Balls stand 5.5 units apart starting at x = -13.75, so a row of six would end at 13.75,
        // centred on the camera.
        ball->GetTransform().SetPosition({-13.75f + 5.5f * float(id), 3.0f, -240.0f});
        ball->GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
        BallModel::Build(*ball, id);
    }
    for (int id = 0; id < 4; ++id)
    {
        PlayerSkinController* puppet = PlayerDresser::BuildPuppet(room->GetTransform(), "Model" + std::to_string(id), 10 + id);
        // A two by two layout: even ids at x = -13 and odd ids at 13, with ids 0 and 1 in the row
        // farther from the camera. Id 2 stands at (-13, 0, -215).
        const glm::vec3 spot(id % 2 == 0 ? -13.0f : 13.0f, 0.0f, id < 2 ? -190.0f : -215.0f);
        puppet->GetTransform().SetPosition(spot);
        // Half a turn brings the puppets round to the camera's side, and the extra 20 degrees, one
        // way for even ids and the other for odd, shows a little of the flank.
        puppet->GetTransform().SetEulerAngles({0.0f, 180.0f + (id % 2 == 0 ? 20.0f : -20.0f), 0.0f});
        puppet->ActiveSkin(id);
        puppet->SetMaterial(colors[size_t(colorOf[id])]->m_TeamMat);
    }
    Overlook({0.0f, 18.0f, -285.0f}, {0.0f, 10.0f, -200.0f});
    Frames(2);
    Save("looks_showroom.png");
    // Aims at height 3 and z = -240, where the balls stand, instead of at the puppets behind them.
    Overlook({0.0f, 12.0f, -292.0f}, {0.0f, 3.0f, -240.0f});
    Frames(1);
    Save("looks_balls.png");
    // Each model alone, from the front and a little to the side.
    for (int id = 0; id < 4; ++id)
    {
        // Has to repeat the placement used when the puppets were built, or the camera would aim at
        // empty ground.
        const glm::vec3 spot(id % 2 == 0 ? -13.0f : 13.0f, 0.0f, id < 2 ? -190.0f : -215.0f);
        // For id 0 the offset is (-12, 0, -28.8), which puts the camera at (-25, 14, -218.8). That
        // is about 23 degrees off the z axis, close to the puppet's own 20 degree turn, so the
        // model is seen nearly from the front.
        const glm::vec3 front = glm::vec3(id % 2 == 0 ? -1.0f : 1.0f, 0.0f, -2.4f) * 12.0f;
        Overlook(spot + front + glm::vec3(0.0f, 14.0f, 0.0f), spot + glm::vec3(0.0f, 10.5f, 0.0f));
        Frames(1);
        Save("looks_skin" + std::to_string(id) + ".png");
    }
}
} // namespace
} // namespace Sidestep::Testing
