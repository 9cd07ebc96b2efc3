// The UI bakes the characters the game hands over before the first frame; a character first met in
// a drawn text (a typed nickname) is baked before the next frame, from the faces already chosen.

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UISystem.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

#include <gtest/gtest.h>

namespace Sidestep::Testing
{
namespace
{
class GlyphsOnDemandTest : public EngineFixture
{
};

TEST_F(GlyphsOnDemandTest, AHandedOverSetIsThereAtOnceAndACharacterMetInATextComesBeforeTheNextFrame)
{
    ASSERT_NE(AddOffscreenWindow(*m_Engine, 270, 480), nullptr);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<UICanvas>();
    UISystem& ui = UISystem::Ensure();
    ui.SetGlyphs("锁定\n");
    Frames(1);
    ASSERT_FALSE(ui.Fonts().m_Faces.empty()) << "needs a system font with Chinese (scripts/install-deps.sh)";
    EXPECT_TRUE(ui.Fonts().m_Missing.empty()) << "a string table's line break is laid out, not drawn";
    EXPECT_TRUE(ui.MissingGlyphs("PLAY 0123 锁定").empty()) << "printable ASCII and the handed-over set";
    EXPECT_FALSE(ui.MissingGlyphs("Zoë").empty()) << "ë was neither handed over nor drawn yet";

    GameObject* label = GameObject::Create("Label", &canvas->GetTransform());
    label->AddComponent<Text>()->m_Text = "Zoë";
    Frames(2);
    EXPECT_TRUE(ui.MissingGlyphs("Zoë 锁定 PLAY").empty()) << "a rebake keeps what was there and adds what a text met";
}
} // namespace
} // namespace Sidestep::Testing
