// The sidestep as a move: a ball carrier (the user's runner, with his own data) against one tackler of
// an opponent team (its own data and its AI, defending), on the real simulation, from many angles,
// distances and timings, with and without a cut. Prints the carrier's survival rate per kind of run.
//
//   bench_contact [--team N] [--plain-dodges] [--sweep] [--verbose]
//
// --plain-dodges gives the players the detector's plain rule (every shrink of the list in front is a
// dodge, and a dodge gives no burst outside the boost cohorts), as a match had it before tacklers had
// to be beaten.
//
// An encounter starts with the carrier at full carrying speed up the pitch and the tackler ahead of
// him, off his line by an angle, running at him. The carrier either runs straight on, or cuts: at the
// moment the tackler comes within a trigger distance, he steers away from the tackler's side by a
// sharp angle for a short while, then up the pitch again. A cut is well timed when the tackler has
// committed, close in front (trigger 18 to 30 units, centre to centre; bodies touch at 10); early
// (60 to 90) or late (11 to 13) otherwise. The carrier survives when, four seconds on, he still
// holds the ball and is on his feet: beaten at the contact or caught from behind later both lose.
//
// Targets: a well-timed cut survives at least 60 % of encounters, running straight at most 20 %, a
// badly timed cut in between.

#include "app/parts/SceneParts.h"
#include "core/FSMManager.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "simulation/Ball.h"
#include "simulation/DodgeDetector.h"
#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "simulation/PlayerPrefab.h"
#include "teams/AIControllerSetup.h"
#include "teams/TeamAssets.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace Sidestep
{
namespace
{
constexpr float c_Encounter = 4.0f;  // seconds from the start to the verdict
constexpr float c_CutAngle = 65.0f;  // degrees off the carrier's line
constexpr float c_CutHold = 0.45f;   // seconds steered away before heading up the pitch again
constexpr float c_StartZ = -260.0f;  // the carrier's start, well inside his own half

enum class Run
{
    Straight,
    CutWellTimed,
    CutEarly,
    CutLate,
};

const char* RunName(Run _Run)
{
    switch (_Run)
    {
    case Run::Straight: return "straight";
    case Run::CutWellTimed: return "cut, well timed";
    case Run::CutEarly: return "cut, early";
    case Run::CutLate: return "cut, late";
    }
    return "?";
}

struct Encounter
{
    float m_Distance = 150.0f; // tackler's start, ahead of the carrier
    float m_Angle = 0.0f;      // degrees off the carrier's line, positive to his right (+x)
    float m_Trigger = 0.0f;    // distance at which the carrier cuts (0: never)
    float m_Side = 1.0f;       // which way a cut goes when the tackler is dead ahead
};

// One encounter in a fresh scene: true when the carrier survives.
bool Play(const TeamAssets& _Teams, int _TeamIndex, const Encounter& _Encounter, bool _BeatenOnly, bool _Verbose)
{
    EngineOptions options;
    options.m_Seed = 7;
    Engine engine(std::move(options));
    SceneParts::AddCoreObjects();
    SceneParts::AddSimulationObjects();
    SceneParts::AddBallObjects();
    SceneParts::AddAIObjects();

    const PlayerData user = _Teams.m_TeamA.Players()[0];
    const TeamData& opponents = _Teams.m_OpponentTeamsEasy[static_cast<size_t>(_TeamIndex) % _Teams.m_OpponentTeamsEasy.size()];
    const PlayerData tacklerData = opponents.Players()[0];

    const glm::vec3 start(0.0f, 0.0f, c_StartZ);
    const float angle = glm::radians(_Encounter.m_Angle);
    const glm::vec3 offset(std::sin(angle) * _Encounter.m_Distance, 0.0f, std::cos(angle) * _Encounter.m_Distance);
    const glm::vec3 tacklerAt = start + offset;

    auto spawnAt = [](const glm::vec3& _At) {
        GameObject* marker = GameObject::Create("Spawn");
        marker->GetTransform().SetPosition(_At);
        return marker;
    };
    Player* carrier = PlayerPrefab::Instantiate("Carrier", start, LookRotation({0.0f, 0.0f, 1.0f}));
    carrier->SetTeam(Team::A);
    carrier->SetPlayerType(PlayerType::Human);
    carrier->SetSpawnPosition(spawnAt(start));
    Player* tackler = PlayerPrefab::Instantiate("Tackler", tacklerAt, LookRotation(glm::normalize(start - tacklerAt)));
    tackler->SetTeam(Team::B);
    tackler->SetPlayerType(PlayerType::IA);
    tackler->SetSpawnPosition(spawnAt(tacklerAt + glm::vec3(0.0f, 0.0f, 400.0f)));
    // As the player manager builds a match's players.
    for (Player* player : {carrier, tackler})
        player->GetGameObject().GetComponent<DodgeDetector>()->SetBeatenOpponentsOnly(_BeatenOnly);
    AIControllerSetup::Add(*tackler, tacklerData.m_BehaviourCaracs, tacklerData.m_Behaviour);
    carrier->GetMoveSystem()->Initialize(PlayerType::Human, user.m_MoveCaracs);
    tackler->GetMoveSystem()->Initialize(PlayerType::IA, tacklerData.m_MoveCaracs);

    engine.RunFrames(1);
    FSMManager::Instance()->ChangePhase(GamePhase::KICKOFF);
    for (Player* player : {carrier, tackler})
    {
        player->GetMoveSystem()->Reset();
        player->GetPhysicBody()->SetMovementActive(true);
    }
    Ball* ball = Ball::Instance();
    ball->SetHolder(carrier);
    carrier->SetState(MoveState::BallHolder);
    carrier->GetPhysicBody()->SetSpeed(carrier->GetPhysicBody()->MaxSpeed());
    tackler->GetPhysicBody()->SetSpeed(tackler->GetPhysicBody()->MaxSpeed());

    int dodges = 0;
    carrier->GetGameObject().GetComponent<DodgeDetector>()->OnDodge.Add([&dodges](Player*) { ++dodges; });

    const float cutSide = std::abs(offset.x) > 0.5f ? (offset.x > 0.0f ? 1.0f : -1.0f) : _Encounter.m_Side;
    const float cutRadians = glm::radians(c_CutAngle);
    const glm::vec2 cutDirection(cutSide * std::sin(cutRadians), std::cos(cutRadians));
    float cutAt = -1.0f;
    float closest = 1e9f;
    bool lost = false;
    const int frames = static_cast<int>(c_Encounter * 60.0f);
    for (int frame = 0; frame < frames && !lost; ++frame)
    {
        const float now = static_cast<float>(frame) / 60.0f;
        const glm::vec3 gap = tackler->Position() - carrier->Position();
        const float distance = glm::length(glm::vec2(gap.x, gap.z));
        closest = std::min(closest, distance);
        if (cutAt < 0.0f && _Encounter.m_Trigger > 0.0f && distance <= _Encounter.m_Trigger && gap.z > 0.0f)
            cutAt = now;
        const bool cutting = cutAt >= 0.0f && now - cutAt < c_CutHold;
        carrier->GetMoveSystem()->OnDirectionReceived(cutting ? cutDirection : glm::vec2(0.0f, 1.0f));
        engine.RunFrame();
        lost = ball->Holder() != carrier || carrier->State() == MoveState::Bumped || carrier->State() == MoveState::Ragdoll;
    }
    if (_Verbose)
        std::printf("  distance %5.0f angle %+4.0f trigger %4.0f: closest %5.1f, cut at %5.2f s, dodges %d, %s\n", _Encounter.m_Distance,
                    _Encounter.m_Angle, _Encounter.m_Trigger, closest, cutAt, dodges, lost ? "tackled" : "survived");
    return !lost;
}
} // namespace
} // namespace Sidestep

int main(int _Argc, char** _Argv)
{
    using namespace Sidestep;
    int team = 2;
    bool verbose = false;
    bool beatenOnly = true;
    std::vector<float> sweep; // --sweep: survival per trigger distance, one line each
    for (int i = 1; i < _Argc; ++i)
    {
        if (std::strcmp(_Argv[i], "--team") == 0 && i + 1 < _Argc)
            team = std::atoi(_Argv[++i]);
        else if (std::strcmp(_Argv[i], "--plain-dodges") == 0)
            beatenOnly = false;
        else if (std::strcmp(_Argv[i], "--sweep") == 0)
            for (float trigger = 6.0f; trigger <= 100.0f; trigger += trigger < 40.0f ? 2.0f : 10.0f)
                sweep.push_back(trigger);
        else if (std::strcmp(_Argv[i], "--verbose") == 0)
            verbose = true;
        else
        {
            std::fprintf(stderr, "usage: bench_contact [--team N] [--plain-dodges] [--sweep] [--verbose]\n");
            return 2;
        }
    }
    Log::SetEnabled(false);
    PreferenceStore::OpenInMemory();
    const TeamAssets teams = TeamAssets::Load();
    if (teams.m_OpponentTeamsEasy.empty())
    {
        std::fprintf(stderr, "bench_contact: no opponent teams in the data\n");
        return 1;
    }

    const float distances[] = {110.0f, 150.0f, 190.0f};
    const float angles[] = {-30.0f, -15.0f, -5.0f, 0.0f, 5.0f, 15.0f, 30.0f};
    struct Kind
    {
        Run m_Run;
        std::vector<float> m_Triggers;
    };
    const Kind kinds[] = {
        {Run::Straight, {0.0f}},
        {Run::CutWellTimed, {24.0f, 28.0f, 32.0f, 36.0f}},
        {Run::CutEarly, {60.0f, 75.0f, 90.0f}},
        {Run::CutLate, {11.0f, 12.0f, 13.0f}},
    };
    std::printf("carrier: %s; tackler: the first attacker of %s\n", teams.m_TeamA.m_TeamName.c_str(),
                teams.m_OpponentTeamsEasy[static_cast<size_t>(team) % teams.m_OpponentTeamsEasy.size()].m_TeamName.c_str());
    for (float trigger : sweep)
    {
        int survived = 0;
        int encounters = 0;
        for (float distance : distances)
            for (float angle : angles)
            {
                ++encounters;
                survived += Play(teams, team, {distance, angle, trigger, 1.0f}, beatenOnly, false);
            }
        std::printf("cut at %5.1f     survived %3d of %3d encounters: %5.1f %%\n", trigger, survived, encounters, 100.0 * survived / encounters);
    }
    for (const Kind& kind : kinds)
    {
        int survived = 0;
        int encounters = 0;
        if (verbose)
            std::printf("%s\n", RunName(kind.m_Run));
        for (float distance : distances)
            for (float angle : angles)
                for (float trigger : kind.m_Triggers)
                    for (float side : {1.0f, -1.0f})
                    {
                        if (angle != 0.0f && side < 0.0f)
                            continue; // the side of a cut follows the tackler's; only dead ahead tries both
                        ++encounters;
                        survived += Play(teams, team, {distance, angle, trigger, side}, beatenOnly, verbose);
                    }
        std::printf("%-16s survived %3d of %3d encounters: %5.1f %%\n", RunName(kind.m_Run), survived, encounters,
                    100.0 * survived / std::max(encounters, 1));
    }
    return 0;
}
