#include "support/EngineFixture.h"

#include "platform/scene/GameObject.h"
#include "simulation/MapManager.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
class MapManagerTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Map = GameObject::Create("Map")->AddComponent<MapManager>();
    }

    // Registers an entity and files it like a MappedObject does.
    GameObject* Add(const glm::vec3& _Position, int* _Key = nullptr, int* _Index = nullptr)
    {
        GameObject* entity = GameObject::Create("Entity");
        entity->GetTransform().SetPosition(_Position);
        const int index = m_Map->RegisterEntity(entity);
        const int key = m_Map->UpdateEntity(-1, _Position, index);
        if (_Key)
            *_Key = key;
        if (_Index)
            *_Index = index;
        return entity;
    }

    std::vector<GameObject*> Find(const glm::vec3& _Position, float _SqrRadius, const GameObject* _Self = nullptr, int _Layer = -1)
    {
        m_Map->FindEntities(_Self, _Position, _SqrRadius, m_Buffer, _Layer);
        std::vector<GameObject*> found;
        for (const Ref<GameObject>& entity : m_Buffer)
            found.push_back(entity.Get());
        return found;
    }

    MapManager* m_Map = nullptr;
    std::vector<Ref<GameObject>> m_Buffer;
};

TEST(MapManagerKeys, CellsAreCentredOnTileMultiplesAndRoundTiesToEven)
{
    struct Case
    {
        glm::vec3 m_Position;
        int m_Key;
    };
    const Case cases[] = {
        {{-12.0f, 0.0f, 31.0f}, -1 * 10000 + 3},
        {{5.0f, 0.0f, 0.0f}, 0},            // 0.5 rounds to 0
        {{15.0f, 0.0f, 0.0f}, 2 * 10000},   // 1.5 rounds to 2
        {{-5.0f, 0.0f, 0.0f}, 0},           // -0.5 rounds to 0
        {{-15.0f, 0.0f, 0.0f}, -2 * 10000}, // -1.5 rounds to -2
        {{0.0f, 0.0f, 25.0f}, 2},           // 2.5 rounds to 2
        {{4.9f, 99.0f, 5.1f}, 1},           // height ignored
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapManager::ComputeKey(c.m_Position), c.m_Key) << c.m_Position.x << ", " << c.m_Position.z;
}

TEST(MapManagerKeys, PassCountGrowsWithTheSquaredRadius)
{
    EXPECT_EQ(MapManager::GetPassCount(0.0f), 1);
    EXPECT_EQ(MapManager::GetPassCount(10.0f * 10.0f), 1);
    EXPECT_EQ(MapManager::GetPassCount(20.0f * 20.0f), 4);
    EXPECT_EQ(MapManager::GetPassCount(30.0f * 30.0f), 9);
    EXPECT_EQ(MapManager::GetPassCount(150.0f), 2);  // 1.5 rounds to 2
    EXPECT_EQ(MapManager::GetPassCount(250.0f), 2);  // 2.5 rounds to 2
    EXPECT_EQ(MapManager::GetPassCount(49.0f), 1);   // 0.49 rounds to 0, then 1
}

TEST_F(MapManagerTest, QueriesBeforeAnyRegistrationFindNothing)
{
    EXPECT_FALSE(m_Map->IsInitialized());
    EXPECT_FALSE(m_Map->IsEntityPresent(nullptr, glm::vec3(0.0f), 1000.0f));
    m_Buffer.emplace_back(GameObject::Create("Stale"));
    EXPECT_TRUE(Find(glm::vec3(0.0f), 1000.0f).empty());

    // Initialised but nothing filed: the empty extent must not be turned into a block size (the
    // sanitizer build catches the overflow that used to happen here).
    m_Map->RegisterEntity(GameObject::Create("Unfiled"));
    ASSERT_TRUE(m_Map->IsInitialized());
    EXPECT_FALSE(m_Map->IsEntityPresent(nullptr, glm::vec3(0.0f), 1000.0f));
    EXPECT_TRUE(Find(glm::vec3(0.0f), 1e30f).empty());
}

TEST_F(MapManagerTest, RadiusIsStrictSelfIsExcludedAndHeightCounts)
{
    GameObject* self = Add({0.0f, 0.0f, 0.0f});
    GameObject* atEdge = Add({3.0f, 0.0f, 0.0f});
    GameObject* inside = Add({0.0f, 0.0f, 2.0f});
    GameObject* above = Add({1.0f, 4.0f, 0.0f}); // same cell, but 4 units up
    (void)atEdge;
    (void)above;

    EXPECT_EQ(Find({0.0f, 0.0f, 0.0f}, 9.0f, self), std::vector<GameObject*>({inside}));
    EXPECT_TRUE(m_Map->IsEntityPresent(self, {0.0f, 0.0f, 0.0f}, 9.0f));
    EXPECT_FALSE(m_Map->IsEntityPresent(inside, {0.0f, 0.0f, 2.0f}, 1.0f)); // only itself that close
    EXPECT_TRUE(Find({0.0f, 0.0f, 0.0f}, 0.0f).empty());                   // radius 0 finds nothing
}

TEST_F(MapManagerTest, LayerFilterAppliesOnlyWhenGiven)
{
    GameObject* zero = Add({1.0f, 0.0f, 0.0f});
    GameObject* three = Add({2.0f, 0.0f, 0.0f});
    three->SetLayer(3);
    EXPECT_EQ(Find({0.0f, 0.0f, 0.0f}, 25.0f, nullptr, 3), std::vector<GameObject*>({three}));
    EXPECT_EQ(Find({0.0f, 0.0f, 0.0f}, 25.0f).size(), 2u);
    (void)zero;
}

TEST_F(MapManagerTest, ResultsComeByXOffsetThenZOffsetThenInsertionOrder)
{
    GameObject* east = Add({10.0f, 0.0f, 0.0f});
    GameObject* southWest = Add({-10.0f, 0.0f, -10.0f});
    GameObject* centreFirst = Add({1.0f, 0.0f, 1.0f});
    GameObject* west = Add({-10.0f, 0.0f, 0.0f});
    GameObject* centreSecond = Add({-1.0f, 0.0f, -1.0f});
    const std::vector<GameObject*> expected = {southWest, west, centreFirst, centreSecond, east};
    EXPECT_EQ(Find({0.0f, 0.0f, 0.0f}, 15.0f * 15.0f), expected);
}

TEST_F(MapManagerTest, RefreshMovesAnEntityToTheEndOfItsCell)
{
    int firstKey = 0;
    int firstIndex = 0;
    GameObject* first = Add({1.0f, 0.0f, 0.0f}, &firstKey, &firstIndex);
    GameObject* second = Add({2.0f, 0.0f, 0.0f});
    EXPECT_EQ(Find({0.0f, 0.0f, 0.0f}, 25.0f), std::vector<GameObject*>({first, second}));

    EXPECT_EQ(m_Map->UpdateEntity(firstKey, {1.0f, 0.0f, 0.0f}, firstIndex), firstKey); // same cell, not moved
    EXPECT_EQ(Find({0.0f, 0.0f, 0.0f}, 25.0f), std::vector<GameObject*>({second, first}));
    EXPECT_EQ(m_Map->CellAt(firstKey)->size(), 2u); // filed once, not twice
}

TEST_F(MapManagerTest, UnregisteredAndDestroyedEntitiesAreNeverReturned)
{
    int keyA = 0, indexA = 0, keyB = 0, indexB = 0;
    Add({1.0f, 0.0f, 0.0f}, &keyA, &indexA);
    GameObject* b = Add({2.0f, 0.0f, 0.0f}, &keyB, &indexB);
    GameObject* far = Add({100.0f, 0.0f, 100.0f});
    ASSERT_EQ(keyA, keyB);

    m_Map->UnregisterEntity(keyA, indexA);
    EXPECT_EQ(Find({0.0f, 0.0f, 0.0f}, 25.0f), std::vector<GameObject*>({b}));
    m_Map->UnregisterEntity(keyB, indexB);
    EXPECT_EQ(m_Map->CellAt(keyA), nullptr); // the emptied cell holds no list

    const int next = m_Map->RegisterEntity(GameObject::Create("Late"));
    EXPECT_EQ(next, 3); // slots are never reused, the registry never shrinks

    GameObject::Destroy(far); // destroyed without unregistering
    Frames(1);
    EXPECT_TRUE(Find({100.0f, 0.0f, 100.0f}, 25.0f).empty());
}

TEST_F(MapManagerTest, CullingKeepsCornerCellsThatTheDiscReaches)
{
    // A point near a cell corner reaches entities across the diagonal neighbour.
    GameObject* diagonal = Add({10.5f, 0.0f, 10.5f});
    EXPECT_EQ(Find({4.0f, 0.0f, 4.0f}, 100.0f), std::vector<GameObject*>({diagonal}));
}
} // namespace
} // namespace Sidestep::Testing

namespace Sidestep::Testing
{
namespace
{
// Every entity strictly within the radius is found, wherever the cell borders fall: a scan of all
// entities is the reference. (Culling cells by their centre misses players just across a border.)
TEST_F(MapManagerTest, QueriesAgreeWithAScanOfEveryEntity)
{
    std::vector<GameObject*> all;
    for (int i = 0; i < 400; ++i)
        all.push_back(Add({static_cast<float>((i * 37) % 101) - 50.0f, 0.0f, static_cast<float>((i * 53) % 97) - 48.0f}));
    const float radii[] = {0.5f, 6.0f, 7.0f, 11.0f, 12.2f, 20.0f, 33.0f};
    for (float radius : radii)
        for (int q = 0; q < 50; ++q)
        {
            const glm::vec3 point(static_cast<float>((q * 29) % 90) - 45.0f + 0.25f, 0.0f, static_cast<float>((q * 41) % 88) - 44.0f + 0.75f);
            size_t expected = 0;
            for (GameObject* entity : all)
            {
                const glm::vec3 offset = entity->GetTransform().Position() - point;
                expected += glm::dot(offset, offset) < radius * radius ? 1 : 0;
            }
            EXPECT_EQ(Find(point, radius * radius).size(), expected) << "radius " << radius << " at " << point.x << ", " << point.z;
            EXPECT_EQ(m_Map->IsEntityPresent(nullptr, point, radius * radius), expected > 0);
        }
}

TEST_F(MapManagerTest, NeighbourJustAcrossACellBorderIsFound)
{
    GameObject* near = Add({0.0f, 0.0f, 6.0f}); // cell 1, whose centre lies 10 away
    EXPECT_EQ(Find({0.0f, 0.0f, 0.0f}, 7.0f * 7.0f), std::vector<GameObject*>({near}));
}
} // namespace
} // namespace Sidestep::Testing

namespace Sidestep::Testing
{
namespace
{
TEST_F(MapManagerTest, EntityNotYetRefreshedAfterCrossingABorderIsStillFound)
{
    int key = 0;
    int index = 0;
    GameObject* runner = Add({4.0f, 0.0f, 0.0f}, &key, &index); // filed in cell 0
    runner->GetTransform().SetPosition({7.5f, 0.0f, 0.0f});    // now in cell 1, not refreshed yet
    EXPECT_EQ(Find({14.0f, 0.0f, 0.0f}, 7.0f * 7.0f), std::vector<GameObject*>({runner}));
}
} // namespace
} // namespace Sidestep::Testing

namespace Sidestep::Testing
{
namespace
{
// Near the pitch the grid walks its occupied cells in order; once a cell far enough away to share a
// key with another has been filed, it falls back to hashing the cells of the block. Both must give
// the same entities in the same order while players run across cell borders, cells empty and fill.
TEST_F(MapManagerTest, OrderedWalkAndSharedKeyFallbackAgreeWhilePlayersMove)
{
    MapManager* fallback = GameObject::Create("Fallback map")->AddComponent<MapManager>();
    const int farIndex = fallback->RegisterEntity(GameObject::Create("Flung far"));
    fallback->UpdateEntity(-1, {0.0f, 0.0f, 1.0e6f}, farIndex); // cell z 100000: keys now repeat

    struct Runner
    {
        GameObject* m_Object;
        int m_Index[2];
        int m_Key[2];
    };
    uint32_t seed = 12345u;
    auto next = [&seed](float _Range) {
        seed = seed * 1664525u + 1013904223u;
        return (static_cast<float>(seed >> 8) / 16777216.0f * 2.0f - 1.0f) * _Range;
    };
    MapManager* maps[2] = {m_Map, fallback};
    std::vector<Runner> runners;
    for (int i = 0; i < 30; ++i)
    {
        Runner runner{GameObject::Create("Runner"), {}, {}};
        const glm::vec3 position(next(60.0f), 0.0f, next(60.0f));
        runner.m_Object->GetTransform().SetPosition(position);
        for (int m = 0; m < 2; ++m)
        {
            runner.m_Index[m] = maps[m]->RegisterEntity(runner.m_Object);
            runner.m_Key[m] = maps[m]->UpdateEntity(-1, position, runner.m_Index[m]);
        }
        runners.push_back(runner);
    }

    std::vector<Ref<GameObject>> found[2];
    for (int step = 0; step < 60; ++step)
    {
        for (Runner& runner : runners)
        {
            Transform& transform = runner.m_Object->GetTransform();
            transform.SetPosition(transform.Position() + glm::vec3(next(7.0f), 0.0f, next(7.0f)));
            if (step % 3 == 0) // some refresh late, standing outside the cell they are filed in
                continue;
            for (int m = 0; m < 2; ++m)
                runner.m_Key[m] = maps[m]->UpdateEntity(runner.m_Key[m], transform.Position(), runner.m_Index[m]);
        }
        for (float radius : {6.0f, 14.0f, 25.0f, 40.0f})
            for (const Runner& asker : runners)
            {
                const glm::vec3 at = asker.m_Object->GetTransform().Position();
                for (int m = 0; m < 2; ++m)
                    maps[m]->FindEntities(asker.m_Object, at, radius * radius, found[m]);
                ASSERT_EQ(found[0], found[1]) << "step " << step << ", radius " << radius;
                EXPECT_EQ(m_Map->IsEntityPresent(asker.m_Object, at, radius * radius), !found[0].empty());
            }
    }
}
} // namespace
} // namespace Sidestep::Testing
