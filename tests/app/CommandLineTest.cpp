// The command line: what it accepts, and one clear line for what it does not.

#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
// Hands the words to ParseCommandLine as main would, with a program name put in front. The list is
// taken by value because the function adds to it, so callers pass only the words that follow the
// name.
CommandLineResult Parse(std::vector<std::string> _Words)
{
    // Has to come before any c_str() is taken: the insert moves the strings, and pointers
    // collected earlier could dangle.
    _Words.insert(_Words.begin(), "sidestep");
    std::vector<const char*> argv;
    for (const std::string& word : _Words)
        argv.push_back(word.c_str());
    // The argv built here has no closing null pointer, unlike the one main receives, so the count
    // is the only bound on it.
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineTest, AcceptsEachMode)
{
    CommandLineResult play = Parse({"--data-dir", "/tmp/x", "--cohort", "With_AB13_WinStreak5", "--seed", "7"});
    ASSERT_TRUE(play.m_Ok) << play.m_Error;
    EXPECT_EQ(play.m_Options.m_Mode, CommandLineOptions::Mode::Play);
    EXPECT_EQ(play.m_Options.m_Cohort, "With_AB13_WinStreak5");
    EXPECT_EQ(play.m_Options.m_Seed, 7u);

    // The two flags need each other: --headless alone and --frames alone are both rows of the
    // refused table below.
    CommandLineResult headless = Parse({"--headless", "--frames", "120", "--script", "drag.txt"});
    ASSERT_TRUE(headless.m_Ok) << headless.m_Error;
    EXPECT_EQ(headless.m_Options.m_Mode, CommandLineOptions::Mode::Headless);
    EXPECT_EQ(headless.m_Options.m_Frames, 120);

    EXPECT_FALSE(headless.m_Options.m_Debug) << "a run is no debug run unless asked";

    // With no --height given, 720 * 16 / 9 = 1280.
    CommandLineResult shot = Parse({"--screenshot", "a.png", "--frames", "3", "--width", "720", "--debug"});
    ASSERT_TRUE(shot.m_Ok) << shot.m_Error;
    EXPECT_EQ(shot.m_Options.m_Height, 1280) << "the height follows the width at 9:16";
    EXPECT_TRUE(shot.m_Options.m_Debug);
    // Auto is what a run gets by leaving --quality out; the word "auto" itself is refused, like
    // "medium".
    EXPECT_EQ(shot.m_Options.m_Quality, RenderQuality::Auto);
    EXPECT_EQ(Parse({"--quality", "low"}).m_Options.m_Quality, RenderQuality::Low);
    EXPECT_EQ(Parse({"--screenshot", "a.png", "--frames", "3", "--quality", "high"}).m_Options.m_Quality, RenderQuality::High);

    // The leading word "sim" picks this mode, and --video-answer 0 is read as false, while "yes"
    // and an empty value are refused.
    CommandLineResult sim = Parse({"sim", "--series", "20", "--seed", "1", "--json", "--video-answer", "0"});
    ASSERT_TRUE(sim.m_Ok) << sim.m_Error;
    EXPECT_EQ(sim.m_Options.m_Mode, CommandLineOptions::Mode::Simulation);
    EXPECT_EQ(sim.m_Options.m_Series, 20);
    EXPECT_EQ(sim.m_Options.m_Seed, 1u);
    EXPECT_TRUE(sim.m_Options.m_Json);
    EXPECT_EQ(sim.m_Options.m_VideoAnswer, false);
    EXPECT_EQ(sim.m_Options.m_Pilot, "autopilot") << "the autopilot unless asked";
    EXPECT_EQ(Parse({"sim", "--pilot", "hold"}).m_Options.m_Pilot, "hold");
}

TEST(CommandLineTest, RejectsBadArgumentsWithOneLine)
{
    // Some literals are split, as in "\x85" "B", because a hex escape takes in every hex digit
    // after it and would swallow the B. Rows with several flags test the combination: "--frames 3"
    // is fine with --headless but not after "sim".
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--headless"},
        {"--frames", "10"},
        {"--headless", "--frames", "0"},
        {"--headless", "--frames", "ten"},
        {"--seed", "-3"},
        {"--script", "x.txt"},
        {"--headless", "--screenshot", "a.png", "--frames", "2"},
        {"--video-answer", "yes"},
        {"--quality", "medium"},
        {"--quality", "auto"},
        {"sim", "--series", "0"},
        {"sim", "--frames", "3"},
        {"--seed", "18446744073709551616"},
        {"--seed", "1e30"},
        {"--seed", "+5"},
        {"sim", "--seed", "99999999999999999999999"},
        {"--data-dir=", "--headless", "--frames", "3"},
        {"--data-dir", ""},
        {"sim", "--data-dir="},
        {"--cohort", ""},
        {"--cohort", "A\nB"},
        {"--cohort", "A\x1b[2J"},
        {"--cohort", std::string(100000, 'c')},
        {"sim", "--cohort", "tab\there"},
        {"sim", "--pilot", "juke"},
        {"sim", "--pilot", std::string(1000, 'p')},
        {"sim", "--pilot", "A\x1b[2J"},
        {"--cohort", "A\xC2\x85" "B"},     // C1 control (next line)
        {"--cohort", "A\xC2\x9B" "2J"},    // C1 control sequence introducer
        {"--cohort", "A\xE2\x80\xAE" "B"}, // right-to-left override
        {"--cohort", "A\xE2\x81\xA6" "B"}, // left-to-right isolate
        {"--cohort", "A\xFF" "B"},         // not UTF-8
        {"--cohort", "A\xC0\xAF"},        // an overlong '/'
        {"--video-answer", ""},
        {"sim", "--video-answer", ""},
        {"--headless", "--frames", "3", "--script", ""},
    };
    for (const auto& words : bad)
    {
        CommandLineResult result = Parse(words);
        std::string joined;
        for (const std::string& word : words)
            joined += word + " ";
        EXPECT_FALSE(result.m_Ok) << joined;
        EXPECT_FALSE(result.m_Error.empty()) << joined;
        EXPECT_EQ(result.m_Error.find('\n'), std::string::npos) << joined;
        // Keeps a message from echoing its input whole: the table holds a cohort of 100000
        // characters and a pilot of 1000.
        EXPECT_LT(result.m_Error.size(), 200u) << joined;
    }
}

TEST(CommandLineTest, SeedKeepsTheWholeRangeAndNamesItWhenOutside)
{
    // This is 2^64 - 1, the largest 64-bit unsigned value; one more would wrap to 0 if overflow
    // went unchecked.
    CommandLineResult largest = Parse({"--seed", "18446744073709551615"});
    ASSERT_TRUE(largest.m_Ok) << largest.m_Error;
    EXPECT_EQ(largest.m_Options.m_Seed, 18446744073709551615u);
    CommandLineResult outside = Parse({"--seed", "18446744073709551616"});
    EXPECT_EQ(outside.m_Error, "--seed must be a whole number from 0 to 18446744073709551615, not '18446744073709551616'");
    // Names that must pass: one of 64 characters, and one with letters outside ASCII. The second
    // byte of its first letter, 0x89, falls in the range of the C1 control codes, so a check on
    // single bytes instead of decoded characters would wrongly refuse it.
    for (const std::string& name : {std::string(64, 'c'), std::string("\xC3\x89quipe_\xE4\xB8\xAD")})
    {
        CommandLineResult cohort = Parse({"--cohort", name});
        EXPECT_TRUE(cohort.m_Ok) << cohort.m_Error;
    }
}
} // namespace
} // namespace Sidestep::Testing
