// The spatial grid against a scan of every player: contact detection (every body, every physics step)
// and neighbourhood queries, at match density (12 players on a 622 x 1300 pitch; larger crowds get a
// proportionally larger field, so each player has the same room as in a match).
//
//   bench_grid --benchmark_counters_tabular=true
//
// Compare each Grid line with the Brute line of the same size: the ratio is the grid's advantage.

#include "core/FSMManager.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "simulation/MapManager.h"
#include "simulation/MoveSystem.h"
#include "simulation/PhysicBody.h"
#include "simulation/Player.h"
#include "simulation/PlayerPrefab.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace Sidestep
{
namespace
{
constexpr float c_PitchWidth = 622.0f;
constexpr float c_PitchLength = 1300.0f;
constexpr int c_MatchPlayers = 12;
constexpr float c_StepDisplacement = 2.0f; // a runner at full speed over one 0.02 s step
constexpr float c_NeighbourhoodRadius = 60.0f;

// A field of standing players, registered in the grid, collision on.
class Field
{
public:
    explicit Field(int _Count)
    {
        Log::SetEnabled(false); // the phase machine announces its first phase
        EngineOptions options;
        options.m_Clock = std::make_unique<ManualClock>(1.0 / 60.0);
        options.m_Seed = 7;
        m_Engine = std::make_unique<Engine>(std::move(options));
        GameObject* managers = GameObject::Create("Managers");
        managers->AddComponent<FSMManager>();
        m_Map = managers->AddComponent<MapManager>();

        const float scale = std::sqrt(static_cast<float>(_Count) / c_MatchPlayers);
        const float halfWidth = c_PitchWidth * scale * 0.5f;
        const float halfLength = c_PitchLength * scale * 0.5f;
        CharacterData character;
        for (int i = 0; i < _Count; ++i)
        {
            const glm::vec3 position(Random::Range(-halfWidth, halfWidth), 0.0f, Random::Range(-halfLength, halfLength));
            Player* player = PlayerPrefab::Instantiate("Player", position, LookRotation(glm::vec3(Random::Range(-1.0f, 1.0f), 0.0f, 1.0f)));
            player->SetTeam(i % 2 == 0 ? Team::A : Team::B);
            player->SetPlayerType(PlayerType::IA);
            player->GetMoveSystem()->Initialize(PlayerType::IA, character);
            player->SetState(MoveState::Run);
            player->GetPhysicBody()->SetMovementActive(true);
            m_Players.push_back(player);
            m_Objects.emplace_back(&player->GetGameObject());
        }
        m_Engine->RunFrame(); // first frame: every player files itself in the grid
        m_Radius = m_Players.front()->GetPhysicBody()->ColliderRadius() + c_StepDisplacement;
    }

    // The brute-force reference: the same answer as the grid's presence test, scanning everyone.
    bool AnyWithin(const GameObject* _Self, const glm::vec3& _Position, float _SqrRadius) const
    {
        for (const Ref<GameObject>& entity : m_Objects)
        {
            const GameObject* object = entity.Get();
            if (!object || object == _Self)
                continue;
            const glm::vec3 offset = object->GetTransform().Position() - _Position;
            if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z < _SqrRadius)
                return true;
        }
        return false;
    }

    void AllWithin(const GameObject* _Self, const glm::vec3& _Position, float _SqrRadius, std::vector<Ref<GameObject>>& _Results) const
    {
        _Results.clear();
        for (const Ref<GameObject>& entity : m_Objects)
        {
            GameObject* object = entity.Get();
            if (!object || object == _Self)
                continue;
            const glm::vec3 offset = object->GetTransform().Position() - _Position;
            if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z < _SqrRadius)
                _Results.emplace_back(object);
        }
    }

    std::unique_ptr<Engine> m_Engine;
    MapManager* m_Map = nullptr;
    std::vector<Player*> m_Players;
    std::vector<Ref<GameObject>> m_Objects;
    float m_Radius = 0.0f;
};

// One physics step of every body: contact detection through the grid, turn, move.
void PhysicsStep(benchmark::State& _State)
{
    Field field(static_cast<int>(_State.range(0)));
    for (auto _ : _State)
        for (Player* player : field.m_Players)
            player->GetPhysicBody()->Step();
    _State.counters["players"] = static_cast<double>(field.m_Players.size());
}

// Contact detection's grid queries for every body: the presence test, then the search when it succeeds.
void ContactQueriesGrid(benchmark::State& _State)
{
    Field field(static_cast<int>(_State.range(0)));
    std::vector<Ref<GameObject>> buffer;
    const float sqrRadius = field.m_Radius * field.m_Radius;
    int64_t contacts = 0;
    for (auto _ : _State)
        for (Player* player : field.m_Players)
        {
            const GameObject* self = &player->GetGameObject();
            const glm::vec3 position = player->Position();
            if (field.m_Map->IsEntityPresent(self, position, sqrRadius))
            {
                field.m_Map->FindEntities(self, position, sqrRadius, buffer);
                contacts += static_cast<int64_t>(buffer.size());
            }
        }
    benchmark::DoNotOptimize(contacts);
}

void ContactQueriesBrute(benchmark::State& _State)
{
    Field field(static_cast<int>(_State.range(0)));
    std::vector<Ref<GameObject>> buffer;
    const float sqrRadius = field.m_Radius * field.m_Radius;
    int64_t contacts = 0;
    for (auto _ : _State)
        for (Player* player : field.m_Players)
        {
            const GameObject* self = &player->GetGameObject();
            const glm::vec3 position = player->Position();
            if (field.AnyWithin(self, position, sqrRadius))
            {
                field.AllWithin(self, position, sqrRadius, buffer);
                contacts += static_cast<int64_t>(buffer.size());
            }
        }
    benchmark::DoNotOptimize(contacts);
}

// An AI neighbourhood question (60 units, the shock wave's reach) asked by every player once.
void RadiusQueriesGrid(benchmark::State& _State)
{
    Field field(static_cast<int>(_State.range(0)));
    std::vector<Ref<GameObject>> buffer;
    int64_t found = 0;
    for (auto _ : _State)
        for (Player* player : field.m_Players)
        {
            field.m_Map->FindEntities(&player->GetGameObject(), player->Position(), c_NeighbourhoodRadius * c_NeighbourhoodRadius, buffer);
            found += static_cast<int64_t>(buffer.size());
        }
    benchmark::DoNotOptimize(found);
}

void RadiusQueriesBrute(benchmark::State& _State)
{
    Field field(static_cast<int>(_State.range(0)));
    std::vector<Ref<GameObject>> buffer;
    int64_t found = 0;
    for (auto _ : _State)
        for (Player* player : field.m_Players)
        {
            field.AllWithin(&player->GetGameObject(), player->Position(), c_NeighbourhoodRadius * c_NeighbourhoodRadius, buffer);
            found += static_cast<int64_t>(buffer.size());
        }
    benchmark::DoNotOptimize(found);
}

void Sizes(benchmark::internal::Benchmark* _Benchmark)
{
    for (int count : {12, 100, 1000, 10000})
        _Benchmark->Arg(count);
    _Benchmark->Unit(benchmark::kMicrosecond);
}
} // namespace

BENCHMARK(PhysicsStep)->Apply(Sizes);
BENCHMARK(ContactQueriesGrid)->Apply(Sizes);
BENCHMARK(ContactQueriesBrute)->Apply(Sizes);
BENCHMARK(RadiusQueriesGrid)->Apply(Sizes);
BENCHMARK(RadiusQueriesBrute)->Apply(Sizes);
} // namespace Sidestep

BENCHMARK_MAIN();
