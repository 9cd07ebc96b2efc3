// The game scene's required parts: the built scene has each one, and without any one of them the scene
// check refuses to go on with the one line naming it.

#include "support/GameFixture.h"

#include "app/parts/RequiredParts.h"
#include "core/Wiring.h"

namespace Sidestep::Testing
{
namespace
{
class RequiredPartsTest : public GameFixture
{
};

TEST_F(RequiredPartsTest, TheBuiltSceneHasEveryPartAndLosingAnyOneIsRefusedByName)
{
    for (const SceneParts::RequiredPart& part : SceneParts::RequiredParts())
    {
        Restart();
        EXPECT_NO_THROW(SceneParts::CheckRequiredParts()) << part.m_Name;
        Component* found = part.m_Find();
        ASSERT_NE(found, nullptr) << part.m_Name;
        GameObject::Destroy(found);
        Frames(1);
        try
        {
            SceneParts::CheckRequiredParts();
            ADD_FAILURE() << "the scene without " << part.m_Name << " passed the check";
        }
        catch (const MissingPart& _Missing)
        {
            EXPECT_EQ(std::string(_Missing.what()), "Missing part: " + std::string(part.m_Name));
        }
    }
}

TEST_F(RequiredPartsTest, AConnectionTheBuilderNeverMadeIsAWiringFaultNamingIt)
{
    Connection<IPhaseEffects> effects;
    EXPECT_FALSE(effects.IsConnected());
    try
    {
        effects.Get("FSMManager", "PhaseEffects");
        ADD_FAILURE() << "an unconnected connection answered";
    }
    catch (const MissingPart& _Missing)
    {
        EXPECT_EQ(std::string(_Missing.what()), "Missing part: FSMManager.PhaseEffects (not connected by the scene builder)");
    }
}
} // namespace
} // namespace Sidestep::Testing
