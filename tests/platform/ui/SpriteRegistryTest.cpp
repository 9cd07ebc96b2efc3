// The sprite registry the game fills: exact names before families, a family's painter gets the rest of
// the name, an unknown name finds nothing (the image then shows its stand-in rectangle).

#include "platform/ui/SpriteRegistry.h"

#include <gtest/gtest.h>

namespace Sidestep::Testing
{
namespace
{
TEST(SpriteRegistry, ExactNamesComeBeforeFamiliesAndUnknownNamesFindNothing)
{
    SpriteRegistry::AddFamily("TestFlag_", [](SpriteCanvas&, std::string_view) {});
    SpriteRegistry::Add("TestFlag_Home", [](SpriteCanvas&, std::string_view) {});

    std::string_view suffix;
    const SpritePainter* family = SpriteRegistry::Find("TestFlag_FR", suffix);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(suffix, "FR");
    const SpritePainter* exact = SpriteRegistry::Find("TestFlag_Home", suffix);
    ASSERT_NE(exact, nullptr);
    EXPECT_NE(exact, family);
    EXPECT_TRUE(suffix.empty());
    EXPECT_EQ(SpriteRegistry::Find("TestUnknown", suffix), nullptr);
    EXPECT_FALSE(SpriteRegistry::Has("TestUnknown"));
    EXPECT_FALSE(SpriteRegistry::Has("testflag_FR")) << "names are matched as written";

    // Registering again replaces, as a second scene build does, and adds no second family.
    SpriteRegistry::AddFamily("TestFlag_", [](SpriteCanvas&, std::string_view) {});
    EXPECT_EQ(SpriteRegistry::Find("TestFlag_DE", suffix), family);
}
} // namespace
} // namespace Sidestep::Testing
