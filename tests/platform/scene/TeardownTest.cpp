// While an object is torn down (its children's and components' OnDisable and OnDestroy running), the
// engine refuses what would outlive it: a component added to it, a child put under it, a timer on a
// component already torn down, and a wake-up of components that never woke. Whatever a teardown
// callback asks, the scene's lists hold nothing of the freed object afterwards (the sanitizer build
// checks the frames that follow).

#include "support/EngineFixture.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Refusal.h"
#include "platform/scene/Scene.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

int s_MarkersMade = 0;

// Has per-frame work, so it would sit in every stage list.
class Marker : public Component
{
public:
    Marker() { ++s_MarkersMade; }

protected:
    void Update() override {}
    void LateUpdate() override {}
};

class Hooks : public Component
{
public:
    std::function<void(Hooks&)> m_Awake;
    std::function<void(Hooks&)> m_OnDisable;
    std::function<void(Hooks&)> m_OnDestroy;

protected:
    void Awake() override { Run(m_Awake); }
    void OnDisable() override { Run(m_OnDisable); }
    void OnDestroy() override { Run(m_OnDestroy); }

private:
    void Run(const std::function<void(Hooks&)>& _Hook)
    {
        if (_Hook)
            _Hook(*this);
    }
};

class Teardown : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        s_MarkersMade = 0;
        m_Previous = Refusal::SetHandler([this](std::string_view _What) { m_Refused.emplace_back(_What); });
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        Refusal::SetHandler(std::move(m_Previous));
    }

    // The two ways an object goes: destroyed at the end of a frame, or with its scene.
    void Remove(GameObject* _Object, bool _WithTheScene)
    {
        if (_WithTheScene)
            Scene::Current().Unload(false);
        else
        {
            GameObject::Destroy(_Object);
            Frames(1);
        }
    }

    std::vector<std::string> m_Refused;
    Refusal::Handler m_Previous;
};

TEST_F(Teardown, AComponentAddedWhileItsObjectIsTornDownIsRefusedAndLeavesNothingInTheLists)
{
    struct Case
    {
        const char* m_Name;
        // Builds the object that will go and makes a teardown callback add a Marker to it.
        std::function<GameObject*()> m_Build;
    };
    const Case cases[] = {
        {"from its own OnDisable (a button's press look)", [] {
             GameObject* object = GameObject::Create("Pressed");
             object->AddComponent<Hooks>()->m_OnDisable = [](Hooks& _Self) { _Self.GetGameObject().AddComponent<Marker>(); };
             return object;
         }},
        {"from its own OnDestroy", [] {
             GameObject* object = GameObject::Create("Screen");
             object->AddComponent<Hooks>()->m_OnDestroy = [](Hooks& _Self) { _Self.GetGameObject().AddComponent<Marker>(); };
             return object;
         }},
        {"from a child's OnDestroy, onto the parent", [] {
             GameObject* parent = GameObject::Create("Parent");
             GameObject::Create("Child", &parent->GetTransform())->AddComponent<Hooks>()->m_OnDestroy = [parent](Hooks&) {
                 parent->AddComponent<Marker>();
             };
             return parent;
         }},
    };
    for (const Case& test : cases)
        for (const bool withTheScene : {false, true})
        {
            SCOPED_TRACE(std::string(test.m_Name) + (withTheScene ? ", with its scene" : ", destroyed"));
            m_Refused.clear();
            s_MarkersMade = 0;
            GameObject* object = test.m_Build();
            const std::string name = object->Name();
            Remove(object, withTheScene);
            ASSERT_EQ(m_Refused.size(), 1u);
            EXPECT_THAT(m_Refused[0], HasSubstr("AddComponent<Marker> on '" + name + "'"));
            EXPECT_EQ(s_MarkersMade, 0) << "refused before it is made";
            EXPECT_THAT(Scene::Current().FindObjectsOfType<Component>(), IsEmpty());
            EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
            Frames(2); // every stage walks its list again
        }
}

TEST_F(Teardown, NothingStartedFromATeardownOutlivesIt)
{
    // A child made under the object that goes stays at the root, and goes with the scene too.
    for (const bool withTheScene : {false, true})
    {
        SCOPED_TRACE(withTheScene ? "with its scene" : "destroyed");
        m_Refused.clear();
        GameObject* object = GameObject::Create("Popup");
        object->AddComponent<Hooks>()->m_OnDestroy = [](Hooks& _Self) { GameObject::Create("Late", &_Self.GetTransform()); };
        Remove(object, withTheScene);
        EXPECT_THAT(m_Refused, ElementsAre(HasSubstr("'Late' as a child of 'Popup'")));
        GameObject* late = Scene::Current().Find("Late");
        EXPECT_EQ(late != nullptr, !withTheScene) << "made while its scene was unloaded, it belonged to that scene";
        if (late)
        {
            EXPECT_EQ(late->GetTransform().Parent(), nullptr);
        }
        GameObject::Destroy(late);
        Frames(1);
    }

    // One that makes another of itself each time it goes cannot hold an unload up for ever.
    m_Refused.clear();
    std::function<void(Hooks&)> respawn = [&respawn](Hooks&) { GameObject::Create("Phoenix")->AddComponent<Hooks>()->m_OnDestroy = respawn; };
    GameObject::Create("Phoenix")->AddComponent<Hooks>()->m_OnDestroy = respawn;
    Scene::Current().Unload(false);
    EXPECT_THAT(m_Refused, ElementsAre(HasSubstr("kept creating objects, 1 of them stay")));
    Scene::Current().Find("Phoenix")->GetComponent<Hooks>()->m_OnDestroy = nullptr;
    Scene::Current().Unload(false);

    // A timer asked of a neighbour already torn down never fires (its owner is freed by then).
    m_Refused.clear();
    GameObject* object = GameObject::Create("Pair");
    Hooks* first = object->AddComponent<Hooks>();
    bool fired = false;
    object->AddComponent<Hooks>()->m_OnDestroy = [first, &fired](Hooks&) { first->Invoke("late", 0.0f, [&fired] { fired = true; }); };
    Remove(object, false);
    Frames(3);
    EXPECT_FALSE(fired);

    // A teardown that activates its object wakes none of its sleeping components, whose Awake could
    // add or register what nothing would take away.
    GameObject* panel = GameObject::Create("Panel");
    Hooks* child = GameObject::Create("Row", &panel->GetTransform())->AddComponent<Hooks>();
    panel->SetActive(false);
    bool woken = false;
    panel->AddComponent<Hooks>()->m_Awake = [&woken](Hooks& _Self) {
        woken = true;
        _Self.GetGameObject().AddComponent<Marker>();
    };
    child->m_OnDestroy = [panel](Hooks&) { panel->SetActive(true); };
    Remove(panel, true);
    EXPECT_FALSE(woken);
    EXPECT_THAT(m_Refused, IsEmpty());
    EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
}

TEST_F(Teardown, ARefusalStopsTheProgramUnlessATestListensForIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Refusal::SetHandler({});
    GameObject* object = GameObject::Create("Pressed");
    Hooks* hooks = object->AddComponent<Hooks>();
    hooks->m_OnDisable = [](Hooks& _Self) { _Self.GetGameObject().AddComponent<Marker>(); };
    EXPECT_DEATH(Remove(object, true), "Refused: AddComponent<Marker> on 'Pressed', which is being destroyed");
    hooks->m_OnDisable = nullptr; // this process goes on, and tears the object down too
}
} // namespace
} // namespace Sidestep::Testing
