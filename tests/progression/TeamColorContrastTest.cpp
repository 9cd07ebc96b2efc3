#include "platform/random/Random.h"
#include "progression/ColorDifference.h"
#include "progression/ItemFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Sidestep::Testing
{
namespace
{
glm::vec4 Hex(unsigned _Rgb)
{
    return {float((_Rgb >> 16) & 0xFF) / 255.0f, float((_Rgb >> 8) & 0xFF) / 255.0f, float(_Rgb & 0xFF) / 255.0f, 1.0f};
}

// The shipped catalogue, not the fixture's small one.
class TeamColorContrastTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        Resources::SetRoot(std::string(SIDESTEP_SOURCE_DIR) + "/assets");
        ItemCatalogue::ResetInstance();
    }
};
} // namespace

TEST(ColorDifference, ReadsLikeTheEye)
{
    struct Case
    {
        unsigned m_A;
        unsigned m_B;
        float m_Low;
        float m_High;
    };
    const Case cases[] = {
        {0x1F5FD6, 0x1F5FD6, 0.0f, 0.01f},    // the same colour
        {0x000000, 0xFFFFFF, 99.0f, 101.0f},  // the whole scale
        {0x1F5FD6, 0x138A8A, 15.0f, 20.0f},   // blue and teal: far in RGB, alike on a pitch
        {0xD62828, 0xF07A1A, 14.0f, 20.0f},   // red and orange
        {0x1F5FD6, 0xE8B21A, 40.0f, 100.0f},  // blue and gold: plainly two teams
        {0x26282D, 0x1B2A59, 0.0f, 12.0f},    // black and navy
    };
    for (const Case& c : cases)
    {
        const float difference = PerceptualColorDifference(Hex(c.m_A), Hex(c.m_B));
        EXPECT_GE(difference, c.m_Low) << std::hex << c.m_A << " " << c.m_B;
        EXPECT_LE(difference, c.m_High) << std::hex << c.m_A << " " << c.m_B;
        EXPECT_FLOAT_EQ(difference, PerceptualColorDifference(Hex(c.m_B), Hex(c.m_A)));
    }
}

// Every colour the user can wear against every colour the opponents may then be given: the two
// always differ enough to tell the teams apart, and every colour leaves the opponents a choice.
TEST_F(TeamColorContrastTest, EveryPairTheGameCanDrawContrasts)
{
    InventoryManager& inventory = StartGame();
    const std::vector<TeamColorData*>& colors = inventory.TeamColors();
    ASSERT_GE(colors.size(), 10u) << "the shipped catalogue";
    for (const TeamColorData* user : colors)
    {
        const std::vector<TeamColorData*> rivals = inventory.OpponentColorsFor(user);
        EXPECT_GE(rivals.size(), 3u) << user->m_Key;
        for (const TeamColorData* rival : rivals)
        {
            EXPECT_NE(rival, user);
            EXPECT_NE(rival->m_ColorFamily, user->m_ColorFamily) << user->m_Key << " " << rival->m_Key;
            EXPECT_GE(PerceptualColorDifference(user->m_TeamMat->Color(), rival->m_TeamMat->Color()),
                      InventoryManager::c_MinOpponentColorDifference)
                << user->m_Key << " meets " << rival->m_Key;
        }
    }

    // The draw itself keeps to that list: a blue user never meets the teal team again.
    Random::InitState(11);
    for (int id = 0; id < static_cast<int>(colors.size()); ++id)
    {
        inventory.Equip(EShopCategory::COLOR, id);
        const std::vector<TeamColorData*> rivals = inventory.OpponentColorsFor(inventory.GetPlayerTeamColor());
        for (int draw = 0; draw < 50; ++draw)
            EXPECT_NE(std::find(rivals.begin(), rivals.end(), inventory.GetOpponentTeamColor()), rivals.end());
    }
}
} // namespace Sidestep::Testing
