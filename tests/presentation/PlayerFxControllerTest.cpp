/*
 * Checks which effects a player's controller shows as its state, input and speed change, and that
 * it keeps its event handlers in order. The fixture puts the game in KICKOFF, and MakePlayer then
 * assembles a runner of the given type with the animator and effects controllers. State changes
 * reach the controller through the player's OnStateChange event, while steering and over-speed are
 * passed to it by direct calls. The tests then read the effect objects back from the controller.
 */
#include "core/FSMManager.h"
#include "core/GamePhase.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "presentation/AnimatorController.h"
#include "presentation/FXManager.h"
#include "presentation/PlayerFxController.h"
#include "simulation/Player.h"
#include "simulation/PlayerPrefab.h"
#include "support/EngineFixture.h"
#include "support/StandInWiring.h"

namespace Sidestep
{
namespace
{
class PlayerFxControllerTest : public Testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Fsm = GameObject::Create("FSMManager")->AddComponent<FSMManager>();
        m_Wiring.ConnectPhases(*m_Fsm);
        GameObject::Create("FXManager")->AddComponent<FXManager>();
        Frames(1);
        // Steering shows the arrow in KICKOFF only, so the arrow test depends on this phase.
        m_Fsm->ChangePhase(GamePhase::KICKOFF);
    }

    PlayerFxController* MakePlayer(PlayerType _Type)
    {
        Player* player = PlayerPrefab::Instantiate("Runner", {0.0f, 0.0f, 0.0f});
        // Type and team are set before the controllers are added and initialised, because what the
        // controller shows depends on whether its player is human.
        player->SetPlayerType(_Type);
        player->SetTeam(Team::A);
        player->GetGameObject().AddComponent<AnimatorController>();
        PlayerFxController* fx = player->GetGameObject().AddComponent<PlayerFxController>();
        fx->m_FxCollision = [this](const glm::vec3&) {
            ++m_Impacts;
            return nullptr;
        };
        fx->Initialize(BoosterData{}, BoosterData{});
        return fx;
    }

    FSMManager* m_Fsm = nullptr;

    Testing::StandInWiring m_Wiring;
    int m_Impacts = 0;
};

TEST_F(PlayerFxControllerTest, StateChangesSwitchTheRunningAndSprintingEffects)
{
    PlayerFxController* fx = MakePlayer(PlayerType::IA);
    Player* player = fx->GetComponent<Player>();
    struct Step
    {
        MoveState m_State;
        bool m_Running;
        bool m_Sprinting;
    };
    // Played in order on one player, so a row may depend on the one before it: Idle expects the
    // running effect because Run had just switched it on.
    const Step steps[] = {
        {MoveState::Run, true, false},     {MoveState::Sprint, true, true},     {MoveState::Run, true, false},
        {MoveState::Idle, true, false},    // Idle keeps the last setting
        {MoveState::Bumped, false, false}, {MoveState::BallHolder, true, true}, {MoveState::Unassigned, true, true},
        {MoveState::Ragdoll, false, false},
    };
    for (const Step& step : steps)
    {
        player->SetState(step.m_State);
        EXPECT_EQ(fx->FxRunning()->IsPlaying(), step.m_Running) << int(step.m_State);
        EXPECT_EQ(fx->FxSprinting()->IsPlaying(), step.m_Sprinting) << int(step.m_State);
    }
}

TEST_F(PlayerFxControllerTest, TheArrowAndTheOverSpeedGlowAreTheHumansOnly)
{
    // Both players get the same calls, so any difference in what they show comes from their type
    // alone.
    PlayerFxController* ai = MakePlayer(PlayerType::IA);
    PlayerFxController* human = MakePlayer(PlayerType::Human);
    for (PlayerFxController* fx : {ai, human})
    {
        fx->OnDirectionReceived({0.0f, 1.0f});
        fx->OnOverSpeed(true);
    }
    EXPECT_FALSE(ai->DirectionArrow()->ActiveSelf());
    EXPECT_FALSE(ai->FxOverSpeed()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(human->DirectionArrow()->ActiveSelf());
    EXPECT_TRUE(human->FxOverSpeed()->GetGameObject().ActiveSelf());
    EXPECT_GT(human->DashJaugeFill(), 0.0f) << "steering fills the gauge";

    human->OnInputUp({0.0f, 0.0f});
    EXPECT_FALSE(human->DirectionArrow()->ActiveSelf());
    human->OnOverSpeed(false);
    EXPECT_FALSE(human->FxOverSpeed()->GetGameObject().ActiveSelf());

    // Outside KICKOFF steering shows nothing.
    m_Fsm->ChangePhase(GamePhase::TOUCHDOWN);
    human->OnDirectionReceived({1.0f, 0.0f});
    EXPECT_FALSE(human->DirectionArrow()->ActiveSelf());
}

TEST_F(PlayerFxControllerTest, InitialisingAgainDoesNotStackHandlers)
{
    PlayerFxController* fx = MakePlayer(PlayerType::IA);
    Player* player = fx->GetComponent<Player>();
    // Counted after MakePlayer has already initialised the controller once, so its own handler is
    // included and further calls must leave the number unchanged.
    const size_t handlers = player->OnStateChange.Count();
    fx->Initialize(BoosterData{}, BoosterData{});
    fx->Initialize(BoosterData{}, BoosterData{});
    EXPECT_EQ(player->OnStateChange.Count(), handlers);
    GameObject::Destroy(fx);
    // The frame lets the removal go through before the handlers are counted again.
    Frames(1);
    // Exactly one fewer: the controller takes away its own handler and leaves those of the other
    // components.
    EXPECT_EQ(player->OnStateChange.Count(), handlers - 1) << "a removed controller leaves no handler behind";
}

} // namespace
} // namespace Sidestep
