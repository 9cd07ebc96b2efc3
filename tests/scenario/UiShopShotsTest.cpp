// Pictures of the shop, rendered offscreen: every tab and every kind of tooltip. Each picture is checked
// (texts inside their panels, the puppet on its stage); it is saved for people to look at when
// SIDESTEP_UI_SHOTS names a directory to write it to:
//   SIDESTEP_UI_SHOTS=/tmp/shots build/tests/test_scenario --gtest_filter='UiShopShots*'

#include "scenario/UiGameFixture.h"
#include "support/PictureFixture.h"

#include "presentation/CelebrationManager.h"
#include "presentation/PlayerSkinController.h"
#include "progression/InventoryManager.h"
#include "teams/PlayerManager.h"
#include "progression/ItemCatalogue.h"
#include "ui/ShopItemButton.h"
#include "ui/ShopView.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"


namespace Sidestep::Testing
{
namespace
{
class UiShopShots : public PictureFixture<UiGameFixture>
{
protected:
    UiShopShots() : PictureFixture("SIDESTEP_UI_SHOTS") {}

    void SetUp() override
    {
        PictureFixture::SetUp();
        Clock().SetStep(0.1);
        for (UnlockableData* item : ItemCatalogue::Instance().Items())
            item->Release();
    }
    void TearDown() override
    {
        UiGameFixture::TearDown();
        for (UnlockableData* item : ItemCatalogue::Instance().Items())
            item->Release();
    }
    void OpenShop(const std::optional<std::string>& _Cohort = std::nullopt)
    {
        Boot(_Cohort, true);
        Seconds(0.6f);
        Tap(*FindButton("ShopButton"));
        Seconds(0.6f);
        // The advert the menu opens with the shop: closed, so the pictures show the shop itself.
        if (Button* close = FindButton("NativeCloseButton"))
            Tap(*close);
        Seconds(0.4f);
    }
    // The shop's puppet as the main camera shows it: the box of its shown meshes, in fractions of the
    // screen (0 at the left and bottom edges, 1 at the right and top).
    static std::pair<glm::vec2, glm::vec2> PuppetOnScreen()
    {
        const Camera* camera = Camera::Main();
        glm::vec2 min(1e9f);
        glm::vec2 max(-1e9f);
        const GameObject& puppet = CelebrationManager::Instance()->ShopPuppet().SkinController->GetGameObject();
        for (const MeshRenderer* renderer : puppet.GetComponentsInChildren<MeshRenderer>())
        {
            const glm::mat4& world = renderer->GetTransform().LocalToWorldMatrix();
            for (const MeshVertex& vertex : renderer->GetMesh()->Vertices())
            {
                const glm::vec3 screen = camera->WorldToScreenPoint(glm::vec3(world * glm::vec4(vertex.m_Position, 1.0f)));
                const glm::vec2 at = glm::vec2(screen) / camera->PixelSize();
                min = glm::min(min, at);
                max = glm::max(max, at);
            }
        }
        return {min, max};
    }

    // The stage is the screen above the shop's panels: the puppet stands on it across its whole
    // width, and most of its height shows between the panels and the top of the screen.
    static void ExpectThePuppetOnTheStage(const std::string& _Shot)
    {
        const auto [min, max] = PuppetOnScreen();
        const Image* base = nullptr;
        for (const Image* image : ShopView::Instance()->GetGameObject().GetComponentsInChildren<Image>())
            if (image->GetGameObject().Name() == "Base")
                base = image;
        ASSERT_NE(base, nullptr);
        const float stageBottom = base->Rect().Max().y / c_ReferenceHeight;
        const std::string box = " (the puppet spans " + std::to_string(min.x) + " to " + std::to_string(max.x) + " across, " +
                                std::to_string(min.y) + " to " + std::to_string(max.y) + " up; the stage starts at " + std::to_string(stageBottom) + ")";
        EXPECT_GE(min.x, 0.0f) << _Shot << ": the puppet leaves the screen on the left" << box;
        EXPECT_LE(max.x, 1.0f) << _Shot << ": the puppet leaves the screen on the right" << box;
        const float shown = (std::min(max.y, 1.0f) - std::max(min.y, stageBottom)) / (max.y - min.y);
        EXPECT_GE(shown, c_PuppetShownAtLeast) << _Shot << ": too little of the puppet shows on the stage" << box;
    }
    // Today's framing cuts the top of the helmet and the soles (some 7% of the height in all); when the
    // stage is framed to show the whole puppet this becomes 1.
    static constexpr float c_PuppetShownAtLeast = 0.8f;

    void TapTab(EShopCategory _Category) { Tap(*FindButton("Tab_" + std::string(ToString(_Category)))); }
    void TapItem(int _ID) { Tap(*ShopView::Instance()->ItemButtons()[static_cast<std::size_t>(_ID)]->m_Button); }

};

TEST_F(UiShopShots, EveryTabAndTooltip)
{
    OpenShop();
    InventoryManager& inventory = *InventoryManager::Instance();
    // Some progress and one new item, so the bars, counters and badges have something to show.
    inventory.GetTeamColor(2)->SetProgress(2.0f);
    inventory.GetTeamColor(4)->SetProgress(87.0f);
    inventory.GetPlayerSkin(1)->SetUnlocked(true);
    Tap(*FindButton("Tab_CELEBRATION"));
    TapTab(EShopCategory::COLOR);
    Seconds(3.0f); // the unlock pop-up of the skin comes and goes
    Shot("shop-color-equipped");
    ExpectThePuppetOnTheStage("shop-color-equipped");
    TapItem(4);
    Shot("shop-color-locked-by-play");
    TapTab(EShopCategory::CELEBRATION);
    Shot("shop-celebration");
    UserInfo::Instance()->SetCurrency(150);
    TapTab(EShopCategory::BALL);
    TapItem(3);
    Shot("shop-ball-buy-short");
    TapTab(EShopCategory::TERRAIN);
    Shot("shop-terrain-coming-soon");
    TapTab(EShopCategory::SKIN);
    Shot("shop-skin-new-badge");
    TapItem(1);
    Shot("shop-skin-owned-equipped");
    // A balance short of the price opens the offer; with enough, the purchase plays the pop-up.
    TapTab(EShopCategory::BALL);
    TapItem(3);
    Tap(*FindButton("BuyButton"));
    Seconds(0.4f);
    Shot("shop-offer-when-short");
    Tap(*FindButton("IAPCloseButton"));
    Seconds(0.4f);
    UserInfo::Instance()->SetCurrency(200);
    Tap(*FindButton("BuyButton"));
    Seconds(0.5f);
    Shot("shop-unlock-popup");
}

// The stage shows what is selected: a locked colour or skin is worn by the shop's puppet until the tab
// is left; what is equipped there is what team A wears in the next match.
TEST_F(UiShopShots, ThePuppetWearsThePreviewAndTheMatchTheEquippedLook)
{
    OpenShop();
    InventoryManager& inventory = *InventoryManager::Instance();
    CelebrationManager& celebrations = *CelebrationManager::Instance();
    PlayerSkinController& puppet = *celebrations.ShopPuppet().SkinController;
    ASSERT_TRUE(celebrations.ShopStage()->ActiveInHierarchy());
    EXPECT_EQ(puppet.GetMaterial(), inventory.GetTeamColor(0)->m_TeamMat);
    TapItem(7); // orange, locked
    EXPECT_EQ(puppet.GetMaterial(), inventory.GetTeamColor(7)->m_TeamMat);
    Shot("shop-stage-preview-orange");
    ExpectThePuppetOnTheStage("shop-stage-preview-orange");
    TapTab(EShopCategory::SKIN);
    EXPECT_EQ(puppet.GetMaterial(), inventory.GetTeamColor(0)->m_TeamMat) << "back to the equipped colour";
    TapItem(3); // the star skin, locked
    EXPECT_EQ(puppet.SkinIndex(), inventory.GetPlayerSkin(3)->m_SkinID);
    Shot("shop-stage-preview-star-skin");
    ExpectThePuppetOnTheStage("shop-stage-preview-star-skin");
    TapTab(EShopCategory::CELEBRATION);
    EXPECT_EQ(puppet.SkinIndex(), inventory.GetPlayerSkin(0)->m_SkinID);
    EXPECT_EQ(puppet.LastAnimation(), celebrations.StateName(inventory.GetCelebration()->m_CelebrationAnim)) << "the puppet dances on this tab";

    // Equip the blue colour (owned) and play from the shop: team A wears it.
    TapTab(EShopCategory::COLOR);
    TapItem(1);
    EXPECT_EQ(inventory.GetEquippedID(EShopCategory::COLOR), 1);
    Tap(*FindButton("ShopPlayButton"));
    ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::KICKOFF; }, 5.0f));
    Seconds(1.0f);
    EXPECT_EQ(PlayerManager::Instance()->m_TeamAMaterial, inventory.GetTeamColor(1));
    EXPECT_FALSE(celebrations.ShopStage()->ActiveInHierarchy());
    Shot("match-in-the-new-look");
}

TEST_F(UiShopShots, NoPurchaseCohort)
{
    OpenShop(std::string(Cohorts::c_NoIAP));
    TapTab(EShopCategory::BALL);
    TapItem(3);
    Shot("shop-ball-no-purchase-cohort");
}
} // namespace
} // namespace Sidestep::Testing
