// A transform's change count, by which a reader that keeps a copy of the world placement (the physics
// world) skips what has not moved: it must move after every change that can move the placement, also
// through ancestors, also when nobody read the placement in between; and a read alone never moves it.

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace Sidestep::Testing
{
namespace
{
class TransformChangesTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Top = &GameObject::Create("Top")->GetTransform();
        m_Middle = &GameObject::Create("Middle", m_Top)->GetTransform();
        m_Leaf = &GameObject::Create("Leaf", m_Middle)->GetTransform();
        m_Other = &GameObject::Create("Other")->GetTransform();
        m_Leaf->SetLocalPosition({1.0f, 0.0f, 0.0f});
    }

    // What the physics world reads of a transform whose count moved.
    static void Read(const Transform& _Transform)
    {
        (void)_Transform.Position();
        (void)_Transform.Rotation();
    }

    Transform* m_Top = nullptr;
    Transform* m_Middle = nullptr;
    Transform* m_Leaf = nullptr;
    Transform* m_Other = nullptr;
};

TEST_F(TransformChangesTest, EveryChangeAboveOrAtALeafMovesItsCountAndAReadDoesNot)
{
    struct Case
    {
        const char* m_Name;
        std::function<void()> m_Change;
    };
    const Case cases[] = {
        {"own position", [this] { m_Leaf->SetPosition({4.0f, 0.0f, 0.0f}); }},
        {"own scale", [this] { m_Leaf->SetLocalScale(glm::vec3(2.0f)); }},
        {"top's position", [this] { m_Top->SetPosition({0.0f, 0.0f, 3.0f}); }},
        {"top's rotation", [this] { m_Top->SetEulerAngles({0.0f, 90.0f, 0.0f}); }},
        {"middle's scale", [this] { m_Middle->SetLocalScale(glm::vec3(3.0f)); }},
        {"middle re-parented", [this] { m_Middle->SetParent(m_Other, false); }},
        {"leaf re-parented", [this] { m_Leaf->SetParent(nullptr); }},
    };
    for (const Case& change : cases)
    {
        SCOPED_TRACE(change.m_Name);
        Read(*m_Leaf);
        const uint64_t seen = m_Leaf->Changes();
        Read(*m_Leaf);
        EXPECT_EQ(m_Leaf->Changes(), seen) << "a read moved the count";
        change.m_Change();
        EXPECT_NE(m_Leaf->Changes(), seen);
        // Nobody read it since: a second change still leaves it apart from the count last seen.
        m_Top->SetPosition({-1.0f, 0.0f, 0.0f});
        EXPECT_NE(m_Leaf->Changes(), seen);
        m_Leaf->SetParent(m_Middle, false);
        m_Middle->SetParent(m_Top, false);
    }
}

TEST_F(TransformChangesTest, ARootReadOnlyForItsPositionCountsEveryMove)
{
    // A root answers its position without refreshing anything, so nothing it keeps is fresh when it
    // moves again: the count must move all the same.
    (void)m_Other->Position();
    const uint64_t seen = m_Other->Changes();
    m_Other->SetPosition({1.0f, 0.0f, 0.0f});
    const uint64_t once = m_Other->Changes();
    EXPECT_NE(once, seen);
    (void)m_Other->Position();
    m_Other->SetPosition({2.0f, 0.0f, 0.0f});
    EXPECT_NE(m_Other->Changes(), once);
}
} // namespace
} // namespace Sidestep::Testing
