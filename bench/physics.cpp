// One physics step of a match: the ball on the ground, the pitch walls and end zones as triggers, and
// the runners' spheres moved by code before each step. Compare the step with runners to the step with
// the ball alone, and both to the 20 ms fixed step they must fit in many times over. The second
// argument carries the ball (kinematic, placed on the first runner at each step), as it is for most
// of a match. BM_StepWithRagDolls
// adds knocked-down players' ragdolls (six jointed bodies each) thrown and tumbling, as many as a
// rough stretch of play leaves in the air at once.

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "simulation/PitchLayers.h"
#include "simulation/RagDoll.h"
#include "simulation/RagDollPrefab.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
using namespace Sidestep;

// As the game sets it: the pitch's own pieces never meet each other.
constexpr int c_PitchLayer = 8;

void AddPitch()
{
    Physics::IgnoreLayerCollision(c_PitchLayer, c_PitchLayer);
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(c_PitchLayer);
    ground->GetTransform().SetPosition({0.0f, -10.0f, 0.0f});
    auto* floor = ground->AddComponent<BoxCollider>();
    floor->SetSize({2000.0f, 20.0f, 3000.0f});
    floor->SetIsStatic(true); // scenery, as the game's pitch is
    GameObject* limits = GameObject::Create("PitchLimit");
    limits->SetLayer(c_PitchLayer);
    const glm::vec3 centres[] = {{311, 0, 0}, {-311, 0, 0}, {0, 0, 650}, {0, 0, -650}, {0, 50, 0}};
    const glm::vec3 sizes[] = {{1, 100, 1300}, {1, 100, 1300}, {622, 100, 1}, {622, 100, 1}, {622, 1, 1300}};
    for (int i = 0; i < 5; ++i)
    {
        auto* wall = limits->AddComponent<BoxCollider>();
        wall->SetIsTrigger(true);
        wall->SetIsStatic(true);
        wall->SetCenter(centres[i]);
        wall->SetSize(sizes[i]);
    }
    for (float z : {-596.0f, 596.0f})
    {
        GameObject* zone = GameObject::Create("TouchDownArea");
        zone->SetLayer(c_PitchLayer);
        zone->GetTransform().SetPosition({0.0f, 0.0f, z});
        auto* box = zone->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetIsStatic(true);
        box->SetSize({622.0f, 100.0f, 108.0f});
    }
}

// As the game lays it: ragdolls meet only a flat ground of their own, level with the top of the box.
void AddRagDollGround()
{
    GameObject* ground = GameObject::Create("RagDollGround");
    ground->SetLayer(PitchLayers::c_RagDollGround);
    ground->AddComponent<PlaneCollider>()->SetIsStatic(true);
}

void BM_Step(benchmark::State& _State)
{
    const int runnerCount = static_cast<int>(_State.range(0));
    const bool carried = _State.range(1) != 0 && runnerCount > 0;
    Engine engine;
    PhysicsWorld& world = PhysicsWorld::Current();
    AddPitch();
    GameObject* ball = GameObject::Create("Ball");
    ball->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    ball->AddComponent<SphereCollider>()->SetRadius(2.0f);
    Rigidbody* body = ball->AddComponent<Rigidbody>();
    body->SetSleepingAllowed(false);
    body->SetVelocity({15.0f, 0.0f, 25.0f});
    std::vector<Transform*> runners;
    for (int i = 0; i < runnerCount; ++i)
    {
        GameObject* runner = GameObject::Create("Runner");
        runner->GetTransform().SetPosition({-150.0f + 25.0f * static_cast<float>(i), 0.0f, 40.0f * static_cast<float>(i % 3) - 40.0f});
        runner->AddComponent<SphereCollider>()->SetRadius(5.0f);
        runners.push_back(&runner->GetTransform());
    }
    body->SetIsKinematic(carried);
    world.FixedStep(0.02f);
    float time = 0.0f;
    int step = 0;
    for (auto _ : _State)
    {
        time += 0.02f;
        // Back to the centre spot now and then, so the ball stays on the pitch however long this runs.
        if (++step % 200 == 0 && !carried)
        {
            ball->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
            body->SetVelocity({15.0f, 0.0f, 25.0f});
        }
        for (size_t i = 0; i < runners.size(); ++i)
        {
            const float phase = time + static_cast<float>(i);
            runners[i]->SetPosition({-150.0f + 25.0f * static_cast<float>(i) + 30.0f * std::sin(phase), 0.0f, 60.0f * std::cos(phase * 0.7f)});
        }
        if (carried)
            ball->GetTransform().SetPosition(runners.front()->Position() + glm::vec3(0.0f, 6.0f, 3.0f));
        world.FixedStep(0.02f);
    }
    benchmark::DoNotOptimize(body->Position());
    _State.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(BM_Step)->Args({0, 0})->Args({12, 0})->Args({12, 1})->Unit(benchmark::kMicrosecond);

// Twelve runners plus _State.range(0) ragdolls, each thrown again from above its spot every 2.5 s
// of simulated time (the moment the game would hide it), so they are always in flight or tumbling.
void BM_StepWithRagDolls(benchmark::State& _State)
{
    const int ragdollCount = static_cast<int>(_State.range(0));
    Engine engine;
    PhysicsWorld& world = PhysicsWorld::Current();
    AddPitch();
    AddRagDollGround();
    PitchLayers::Apply();
    std::vector<Transform*> runners;
    for (int i = 0; i < 12; ++i)
    {
        GameObject* runner = GameObject::Create("Runner");
        runner->GetTransform().SetPosition({-150.0f + 25.0f * static_cast<float>(i), 0.0f, 0.0f});
        runner->AddComponent<SphereCollider>()->SetRadius(5.0f);
        runners.push_back(&runner->GetTransform());
    }
    std::vector<RagDoll*> ragdolls;
    const auto spot = [](int _Index) { return glm::vec3(-200.0f + 40.0f * static_cast<float>(_Index % 10), 7.0f, -100.0f + 50.0f * static_cast<float>(_Index / 10)); };
    for (int i = 0; i < ragdollCount; ++i)
    {
        RagDoll* ragdoll = RagDollPrefab::Instantiate(spot(i), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        ragdoll->GetTransform().SetLocalScale(glm::vec3(RagDollPrefab::c_TemplateScale));
        ragdolls.push_back(ragdoll);
    }
    world.FixedStep(0.02f);
    int step = 0;
    for (auto _ : _State)
    {
        // Staggered, so throws and landings mix as in play.
        for (size_t i = 0; i < ragdolls.size(); ++i)
            if ((step + static_cast<int>(i) * 17) % 125 == 0)
            {
                Transform& root = ragdolls[i]->GetTransform();
                for (Transform* bone : root.Children())
                    if (Rigidbody* body = bone->GetGameObject().GetComponent<Rigidbody>())
                    {
                        body->SetPosition(root.TransformPoint(bone->LocalPosition()));
                        body->SetVelocity(glm::vec3(0.0f));
                        body->SetAngularVelocity(glm::vec3(0.0f));
                    }
                ragdolls[i]->Initialize({static_cast<float>(i % 3) - 1.0f, 0.0f, 1.0f});
            }
        ++step;
        for (size_t i = 0; i < runners.size(); ++i)
            runners[i]->SetPosition({-150.0f + 25.0f * static_cast<float>(i) + 30.0f * std::sin(0.02f * static_cast<float>(step) + static_cast<float>(i)), 0.0f, 0.0f});
        world.FixedStep(0.02f);
    }
    _State.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(BM_StepWithRagDolls)->Arg(0)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
