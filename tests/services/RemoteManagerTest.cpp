// The remote-settings cohort: forced by the asset's index, else the service's "VERSION", else
// "WithoutPass"; and one manager for the whole run.

#include "support/EngineFixture.h"

#include "platform/remote/RemoteConfig.h"
#include "platform/scene/GameObject.h"
#include "services/RemoteManager.h"

#include <gtest/gtest.h>

namespace Sidestep::Testing
{
namespace
{
class RemoteManagerTest : public EngineFixture
{
protected:
    void TearDown() override
    {
        // RemoteConfig is shared by the whole process, so a value set here would otherwise decide
        // the cohort of later tests.
        RemoteConfig::Clear();
        EngineFixture::TearDown();
    }
};

TEST_F(RemoteManagerTest, TheCohortComesFromTheAssetOnlyWhenItsIndexIsNotZero)
{
    struct Case
    {
        const char* m_Name;
        int m_Index;
        const char* m_Remote; // nullptr: the service has no value
        const char* m_Expected;
    };
    // Index 2 beats the service's value, index 0 lets that value through, and with neither the
    // built-in name remains.
    const Case cases[] = {
        {"forced by the asset", 2, "FromServer", "AssetCohort"},
        {"the service's value", 0, "FromServer", "FromServer"},
        {"nothing anywhere", 0, nullptr, "WithoutPass"},
    };
    RemoteManager* manager = GameObject::Create("RemoteManager")->AddComponent<RemoteManager>();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Name);
        RemoteConfig::Clear();
        if (test.m_Remote)
            RemoteConfig::SetString(RemoteManager::c_VersionKey, test.m_Remote);
        RemoteTool settings;
        settings.index = test.m_Index;
        settings.cohort = "AssetCohort";
        manager->remoteSettings = settings;
        // Adding the component has already settled a cohort from the shipped asset, so the
        // settings are replaced and the choice is made again for each case on the same manager.
        manager->InitGame();
        EXPECT_EQ(manager->actualCohort, test.m_Expected);
    }
}

TEST_F(RemoteManagerTest, TheShippedAssetLoadsAndASecondManagerRemovesItself)
{
    RemoteManager* first = GameObject::Create("RemoteManager")->AddComponent<RemoteManager>();
    // Stops the test before the optional is dereferenced below.
    ASSERT_TRUE(first->remoteSettings.has_value());
    EXPECT_EQ(first->remoteSettings->index, 0);
    EXPECT_FALSE(first->remoteSettings->ABTests.empty());
    EXPECT_EQ(first->actualCohort, "WithoutPass");
    // Ref notices when its object is destroyed and then tests false, which a raw pointer could not
    // show. Destruction takes effect during the frame that follows.
    const Ref<GameObject> second(GameObject::Create("Second"));
    second->AddComponent<RemoteManager>();
    Frames(1);
    EXPECT_FALSE(second) << "the second manager destroyed its own object";
    EXPECT_EQ(RemoteManager::instance(), first);
}
} // namespace
} // namespace Sidestep::Testing
