// The debug panel's model: entries by category, values kept inside their ranges, the key that opens it.

#include "platform/debug/DebugPanel.h"
#include "platform/input/Input.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Sidestep::Testing
{
// Drives the debug panel through its programming interface rather than its screen. Two of the
// tests build a bare panel around local variables, so a write made through the panel can be read
// back directly. The toggle test adds the panel to the fixture's engine instead, because key
// presses reach it as frames run.
class DebugPanelTest : public EngineFixture
{
};

TEST_F(DebugPanelTest, ValuesAreClampedToTheirRangeAndIntegersRounded)
{
    DebugPanel panel;
    int camera = 0;
    double size = 1.0;
    bool names = false;
    int presses = 0;
    panel.AddInteger("Display Options", "Camera", 0, 3, [&] { return camera; }, [&](int _Value) { camera = _Value; });
    panel.AddNumber("Game Options", "CharacterSize", 1.0, 6.0, [&] { return size; }, [&](double _Value) { size = _Value; });
    panel.AddSwitch("Display Options", "DisplayNames", [&] { return names; }, [&](bool _Value) { names = _Value; });
    panel.AddButton({}, "Restart", [&] { ++presses; });

    // A row asks for one value and names the one that must reach the setter. Camera at 2.6 rounds
    // to 3, at 9.0 it stops at the maximum 3 and at -1.0 at the minimum 0, while CharacterSize
    // keeps 4.5 because a number entry is not rounded.
    struct Case
    {
        const char* m_Entry;
        double m_Asked;
        double m_Stored;
    };
    for (const Case& test : {Case{"Camera", 2.6, 3.0}, Case{"Camera", 9.0, 3.0}, Case{"Camera", -1.0, 0.0}, Case{"CharacterSize", 7.5, 6.0},
                             Case{"CharacterSize", 0.0, 1.0}, Case{"CharacterSize", 4.5, 4.5}})
    {
        SCOPED_TRACE(std::string(test.m_Entry) + " <- " + std::to_string(test.m_Asked));
        ASSERT_TRUE(panel.SetValue(test.m_Entry, test.m_Asked));
        // Wrapping the literal in std::string compares text; two char pointers would compare
        // addresses.
        EXPECT_DOUBLE_EQ(test.m_Entry == std::string("Camera") ? double(camera) : size, test.m_Stored);
    }
    EXPECT_TRUE(panel.SetSwitch("DisplayNames", true));
    EXPECT_TRUE(names);
    EXPECT_FALSE(panel.SetSwitch("Camera", true)) << "an entry answers only to its own kind";
    EXPECT_FALSE(panel.Press("Nothing"));
    EXPECT_TRUE(panel.Press("Restart"));
    EXPECT_EQ(presses, 1);
    // Display Options holds two entries but is listed once, and the empty category leads although
    // its button was added last.
    EXPECT_EQ(panel.Categories(), (std::vector<std::string>{"", "Display Options", "Game Options"}));
}

TEST_F(DebugPanelTest, ClosedAtStartAndToggledByF1OrBackquote)
{
    DebugPanel* panel = m_Engine->AddSystem<DebugPanel>();
    Frames(2);
    EXPECT_FALSE(panel->IsOpen());
    // Key state changes between frames here, so a frame has to run before the panel reacts.
    Input::KeyDown(Key::F1);
    Frames(1);
    EXPECT_TRUE(panel->IsOpen());
    Input::KeyUp(Key::F1);
    Frames(3);
    EXPECT_TRUE(panel->IsOpen()) << "held or released, the key toggles once";
    Input::KeyDown(Key::Backquote);
    Frames(1);
    EXPECT_FALSE(panel->IsOpen());
    Input::KeyUp(Key::Backquote);
    Frames(1);
}

TEST_F(DebugPanelTest, ADestructiveButtonActsOnlyOnceConfirmed)
{
    DebugPanel panel;
    int wipes = 0;
    int restarts = 0;
    panel.AddButton({}, "ResetXp", [&] { ++wipes; }, DebugPanel::Confirm::Ask);
    panel.AddButton({}, "Restart", [&] { ++restarts; });

    ASSERT_TRUE(panel.Press("ResetXp"));
    EXPECT_EQ(wipes, 0) << "a press only asks";
    EXPECT_EQ(panel.AwaitingConfirmation(), "ResetXp");
    // A no drops the question too, which is why the yes that follows finds nothing to confirm.
    panel.Answer(false);
    EXPECT_EQ(wipes, 0);
    EXPECT_EQ(panel.AwaitingConfirmation(), "");
    panel.Answer(true);
    EXPECT_EQ(wipes, 0) << "a yes with no question pending does nothing";

    ASSERT_TRUE(panel.Press("ResetXp"));
    panel.Answer(true);
    EXPECT_EQ(wipes, 1);
    EXPECT_TRUE(panel.Press("Restart"));
    EXPECT_EQ(restarts, 1) << "a harmless button acts at once";
}
} // namespace Sidestep::Testing
