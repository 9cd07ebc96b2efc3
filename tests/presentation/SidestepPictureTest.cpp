// Pictures of the sidestep in the real game scene (build/screenshots/sidestep_*.png): the user's carrier
// slipping past a tackler with the dodge's boost burst, and the dash on release in its cohort.
#include "ai/IAController.h"
#include "ai/behaviours/DefendBallHolder.h"
#include "ai/behaviours/PredictRushBallHolder.h"
#include "app/Autopilot.h"
#include "app/GameApp.h"
#include "core/FSMManager.h"
#include "match/GameManager.h"
#include "core/GamePhase.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/window/Window.h"
#include "presentation/PlayerFxController.h"
#include "progression/ItemCatalogue.h"
#include "progression/RankingManager.h"
#include "progression/SaveManager.h"
#include "progression/UserInfo.h"
#include "services/PublisherServices.h"
#include "simulation/Ball.h"
#include "simulation/Dash.h"
#include "simulation/DodgeDetector.h"
#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"
#include "teams/PlayerManager.h"

#include <filesystem>

namespace Sidestep
{
namespace
{
class SidestepPictureTest : public Testing::EngineFixture
{
protected:
    void TearDown() override
    {
        EngineFixture::TearDown();
        Input::SetScreenSize(m_SavedScreen.x, m_SavedScreen.y);
        // Preferences, save data and the static values outlive the engine, so they are cleared
        // after it is gone; otherwise the cohort and progress of this test would carry over into
        // the next.
        PreferenceStore::DeleteAll();
        SaveManager::ResetInstance();
        UserInfo::ReleasePersistentValues();
        RankingManager::ReleasePersistentValues();
        ItemCatalogue::Instance().ReleaseItems();
    }

    // The game in _Cohort (none: the default game), at kick-off, with the user's runner.
    bool StartMatch(const char* _Cohort)
    {
        PreferenceStore::OpenInMemory();
        if (_Cohort)
            PreferenceStore::SetString(c_CohortPreferenceKey, _Cohort);
        SaveManager::ResetInstance();
        UserInfo::ReleasePersistentValues();
        RankingManager::ReleasePersistentValues();
        ItemCatalogue::Instance().ReleaseItems();
        m_SavedScreen = {Input::ScreenWidth(), Input::ScreenHeight()};
        m_Window = Testing::AddOffscreenWindow(*m_Engine);
        if (!m_Window)
            return false;
        std::filesystem::create_directories(std::string(SIDESTEP_TEST_BINARY_DIR) + "/screenshots");
        GameApp::Boot(*m_Engine);
        Frames(3);
        if (GameManager* match = GameManager::Instance())
            match->OnGameStart.Invoke();
        FSMManager::Instance()->ChangePhase(GamePhase::GAME);
        Frames(30);
        for (const Ref<Player>& player : PlayerManager::Instance()->GetPlayers())
            if (player && player->IsHuman())
                m_User = player.Get();
        return m_User != nullptr;
    }

    // Everybody but the user and _Kept far behind the play, so nothing else meets the user.
    void ClearThePitch(const Player* _Kept)
    {
        // Raised before each use, so the first player moved lands at x = -150, the next at -100,
        // and so on, 50 apart.
        float x = -200.0f;
        for (const Ref<Player>& player : PlayerManager::Instance()->GetPlayers())
            if (player && player.Get() != m_User && player.Get() != _Kept)
            {
                player->GetTransform().SetPosition({x += 50.0f, 0.0f, -520.0f});
                // Moving the transform by hand does not go through the player's own movement, so
                // its map position is brought up to date here.
                player->UpdateMap();
            }
    }

    void Save(const std::string& _Name)
    {
        std::string error;
        EXPECT_TRUE(m_Window->SaveScreenshot(std::string(SIDESTEP_TEST_BINARY_DIR) + "/screenshots/" + _Name, error)) << error;
    }

    // Drags from _Start so that the user's runner heads along the world direction (x, z).
    glm::vec2 DragTowards(glm::vec2 _Start, glm::vec2 _World) const
    {
        const Camera* camera = Camera::Main();
        const glm::quat rotation = camera ? camera->GetTransform().Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        return _Start + Autopilot::ScreenDragFor(_World, rotation) * Autopilot::c_DragRadius;
    }

    Window* m_Window = nullptr;
    Player* m_User = nullptr;
    glm::ivec2 m_SavedScreen{0};
};

TEST_F(SidestepPictureTest, TheCarrierSlipsPastATacklerWithTheBoostBurst)
{
    ASSERT_TRUE(StartMatch(Cohorts::c_WithDodgeBoost));
    Player* tackler = PlayerManager::Instance()->GetPlayersFrom(Team::B).front();
    ClearThePitch(tackler);
    // The tackler stands a stride ahead and to the side of the carrier's line, and stays there.
    m_User->GetTransform().SetPosition({0.0f, 0.0f, -60.0f});
    m_User->UpdateMap();
    tackler->GetTransform().SetPositionAndRotation({9.0f, 0.0f, -40.0f}, LookRotation({0.0f, 0.0f, -1.0f}));
    tackler->UpdateMap();
    // The carrier has to pass close enough to count as a dodge, and a collision would end the run
    // instead.
    tackler->GetPhysicBody()->SetCollisionActive(false);
    Ball::Instance()->SetHolder(m_User);
    m_User->SetState(MoveState::BallHolder);
    int dodges = 0;
    m_User->GetGameObject().GetComponent<DodgeDetector>()->OnDodge.Add([&](Player*) { ++dodges; });

    // Drag straight up: the carrier runs for the far end zone, past the tackler.
    const glm::vec2 start(270.0f, 300.0f);
    Input::PointerDown(start);
    // Stops at the first dodge, so the picture is timed from that moment; 120 frames is the limit
    // if none comes.
    for (int frame = 1; frame <= 120 && dodges == 0; ++frame)
    {
        Input::PointerMove(start + glm::vec2(0.0f, float(frame) * 2.0f));
        // Repeated before every frame, so the tackler stays put even if the game switches its
        // movement or collision back on during play.
        tackler->GetPhysicBody()->SetMovementActive(false);
        tackler->GetPhysicBody()->SetCollisionActive(false);
        Frames(1);
    }
    // Fails both when the carrier passed without a dodge and when one pass was counted more than
    // once.
    ASSERT_EQ(dodges, 1);
    PlayerFxController* effects = m_User->GetGameObject().GetComponent<PlayerFxController>();
    ASSERT_NE(effects, nullptr);
    EXPECT_TRUE(effects->FxBoosting()->IsPlaying());
    Frames(16); // slow motion: the burst spreads while the carrier draws away
    Save("sidestep_dodge.png");
    Input::PointerUp(start);
}

// The default game: a tackler of the opponents dives at the carrier; the carrier cuts once the dive
// has begun, slips past him, and the beaten tackler gives him his burst and its effect.
TEST_F(SidestepPictureTest, TheCarrierCutsPastADivingTacklerAndBurstsAway)
{
    constexpr float c_CutDistance = 32.0f; // the middle of a well-timed cut (bench_contact)
    ASSERT_TRUE(StartMatch(nullptr));
    Player* tackler = PlayerManager::Instance()->GetPlayersFrom(Team::B).front();
    ClearThePitch(tackler);
    m_User->GetTransform().SetPositionAndRotation({0.0f, 0.0f, -200.0f}, LookRotation({0.0f, 0.0f, 1.0f}));
    m_User->UpdateMap();
    tackler->GetTransform().SetPositionAndRotation({12.0f, 0.0f, -40.0f}, LookRotation({0.0f, 0.0f, -1.0f}));
    tackler->UpdateMap();
    Ball::Instance()->SetHolder(m_User);
    m_User->SetState(MoveState::BallHolder);
    int dodges = 0;
    m_User->GetGameObject().GetComponent<DodgeDetector>()->OnDodge.Add([&](Player*) { ++dodges; });
    auto* dive = dynamic_cast<PredictRushBallHolder*>(
        tackler->GetGameObject().GetComponent<IAController>()->GetBehaviourFSM().StateFor(BState::PredictRushBallHolder));
    ASSERT_NE(dive, nullptr);

    const glm::vec2 start(270.0f, 300.0f);
    Input::PointerDown(start);
    bool cut = false;
    float side = 1.0f;
    for (int frame = 1; frame <= 240 && dodges == 0; ++frame)
    {
        // Up the pitch until the tackler has committed to his dive and is close, then hard across
        // his run, behind him.
        const float distance = glm::length(tackler->Position() - m_User->Position());
        if (!cut && dive->IsLunging() && distance < c_CutDistance)
        {
            cut = true;
            const float across = tackler->GetTransform().Forward().x;
            side = across > 0.05f ? -1.0f : 1.0f;
        }
        Input::PointerMove(DragTowards(start, cut ? glm::vec2(side * 0.9f, 0.45f) : glm::vec2(0.0f, 1.0f)));
        Frames(1);
    }
    ASSERT_TRUE(cut) << "the tackler never dived";
    ASSERT_EQ(dodges, 1);
    EXPECT_EQ(Ball::Instance()->Holder(), m_User) << "slipped past, the ball kept";
    EXPECT_GT(m_User->GetPhysicBody()->Speed(), m_User->GetPhysicBody()->MaxSpeed()) << "the burst";
    PlayerFxController* effects = m_User->GetGameObject().GetComponent<PlayerFxController>();
    ASSERT_NE(effects, nullptr);
    EXPECT_TRUE(effects->FxBoosting()->IsPlaying());
    for (int frame = 0; frame < 14; ++frame)
    {
        Input::PointerMove(DragTowards(start, {0.0f, 1.0f}));
        Frames(1);
    }
    Save("sidestep_cut.png");
    Input::PointerUp(start);
}

// The default game: the user carries up the pitch and the team-mates nearest the opponents coming at
// him run to put themselves in their way; the others run ahead of him.
TEST_F(SidestepPictureTest, TeamMatesBlockTheOpponentsComingAtTheCarrier)
{
    ASSERT_TRUE(StartMatch(nullptr));
    m_User->GetTransform().SetPositionAndRotation({0.0f, 0.0f, -120.0f}, LookRotation({0.0f, 0.0f, 1.0f}));
    m_User->UpdateMap();
    Ball::Instance()->SetHolder(m_User);
    m_User->SetState(MoveState::BallHolder);
    const glm::vec2 start(270.0f, 300.0f);
    Input::PointerDown(start);
    int blocking = 0;
    for (int frame = 1; frame <= 100; ++frame)
    {
        Input::PointerMove(DragTowards(start, {0.0f, 1.0f}));
        Frames(1);
    }
    for (Player* mate : PlayerManager::Instance()->GetPlayersFrom(Team::A))
    {
        IAController* controller = mate->GetGameObject().GetComponent<IAController>();
        auto* escort = controller ? dynamic_cast<DefendBallHolder*>(controller->GetBehaviourFSM().StateFor(BState::DefendBallHolder)) : nullptr;
        if (!escort || !escort->Blocker() || !escort->Blocker()->Blocked())
            continue;
        // In the way: nearer the opponent he takes than the carrier is.
        const Player* opponent = escort->Blocker()->Blocked();
        blocking += glm::length(mate->Position() - opponent->Position()) < glm::length(m_User->Position() - opponent->Position());
    }
    EXPECT_GE(blocking, 2) << "team-mates between the carrier and the opponents coming at him";
    Save("sidestep_blocking.png");
    Input::PointerUp(start);
}

TEST_F(SidestepPictureTest, TheDashOnReleaseChargesItsGaugeThenBursts)
{
    ASSERT_TRUE(StartMatch(Cohorts::c_DashOnRelease));
    ClearThePitch(nullptr);
    Dash* dash = m_User->GetMoveSystem()->GetDash();
    ASSERT_NE(dash, nullptr);
    m_User->GetTransform().SetPosition({0.0f, 0.0f, -80.0f});
    m_User->UpdateMap();

    const glm::vec2 start(270.0f, 300.0f);
    Input::PointerDown(start);
    // Forty frames of dragging end at an offset of (20, 80), part of the way through the charge.
    for (int frame = 1; frame <= 40; ++frame)
    {
        Input::PointerMove(start + glm::vec2(float(frame) * 0.5f, float(frame) * 2.0f));
        Frames(1);
    }
    PlayerFxController* effects = m_User->GetGameObject().GetComponent<PlayerFxController>();
    ASSERT_NE(effects, nullptr);
    EXPECT_NEAR(effects->DashJaugeFill(), dash->DashProgress(), 1e-6f) << "the gauge shows the dash's progress";
    EXPECT_GT(dash->DashProgress(), 0.7f);
    Save("sidestep_dash_charging.png");
    // Frame at which the dash first became ready; 0 means not yet.
    int readyAt = 0;
    for (int frame = 41; frame <= 60; ++frame)
    {
        // The sideways offset stays at 20, where the first loop ended (40 * 0.5), so the drag goes
        // on without a jump.
        Input::PointerMove(start + glm::vec2(20.0f, float(frame) * 2.0f));
        Frames(1);
        if (readyAt == 0 && dash->IsDashReady())
            readyAt = frame;
        // The picture is taken once, seven frames after the dash is ready. The loop ends at frame
        // 60, so it is saved only if that happens by frame 53.
        if (readyAt != 0 && frame == readyAt + 7) // the ready animation at its largest
            Save("sidestep_dash_ready.png");
    }
    ASSERT_TRUE(dash->IsDashReady());
    // Released at the last point of the drag, 60 * 2 = 120, so the release adds no movement of its
    // own.
    Input::PointerUp(start + glm::vec2(20.0f, 120.0f));
    Frames(1);
    ASSERT_TRUE(dash->IsDashing());
    const float speed = m_User->GetPhysicBody()->Speed();
    // Well over the normal maximum, which plain running would not reach, so the speed has to come
    // from the dash.
    EXPECT_GT(speed, 1.5f * m_User->GetPhysicBody()->MaxSpeed());
    Frames(5);
    Save("sidestep_dash.png");
    // With the frames already run, this makes 18 since the release, by which time the dash must be
    // over.
    Frames(12);
    EXPECT_FALSE(dash->IsDashing());
}
} // namespace
} // namespace Sidestep
