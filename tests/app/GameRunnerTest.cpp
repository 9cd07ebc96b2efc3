// Starting the game: bad authored data is refused before play, with the file and field named, by the
// game and by the simulation alike; progress that cannot be saved fails the run.

#include "app/GameRunner.h"
#include "app/SeriesSimulation.h"
#include "match/GameManager.h"
#include "platform/prefs/FileOperations.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"
#include "progression/ItemCatalogue.h"
#include "support/EngineFixture.h"
#include "support/FailingFileOperations.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Sidestep::Testing
{
namespace
{
// Runs _Run in a child process, its stderr kept in _ErrFile and returned in _Stderr; its exit status,
// or -1 when it did not exit.
int RunInChild(const std::function<int()>& _Run, const std::string& _ErrFile, std::string& _Stderr)
{
    const pid_t child = fork();
    if (child == 0)
    {
        const int fd = ::open(_ErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0)
            _exit(99);
        _exit(_Run());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    std::stringstream text;
    text << std::ifstream(_ErrFile).rdbuf();
    _Stderr = text.str();
    return WEXITSTATUS(status);
}

class GameRunnerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        FileOperations::Install(nullptr);
        Resources::SetRoot("");
        Resources::ClearReportedErrors();
        PreferenceStore::SetDeferredWrites(false);
        PreferenceStore::OpenInMemory();
    }

    CommandLineOptions Headless()
    {
        CommandLineOptions options;
        options.m_Mode = CommandLineOptions::Mode::Headless;
        options.m_Frames = 30;
        options.m_Seed = 1;
        options.m_DataDir = m_Save.Path();
        return options;
    }

    // A copy of the shipped data with one file changed (replaced whole, or one text replaced in it).
    void DamageData(const std::string& _File, const std::string& _Find, const std::string& _Replace)
    {
        CopyShippedData();
        const std::filesystem::path file = std::filesystem::path(m_Assets.Path()) / "data" / _File;
        std::string text = _Replace;
        if (!_Find.empty())
        {
            std::stringstream original;
            original << std::ifstream(file).rdbuf();
            text = original.str();
            const size_t at = text.find(_Find);
            ASSERT_NE(at, std::string::npos) << _File << " has no " << _Find;
            text.replace(at, _Find.size(), _Replace);
        }
        if (text.empty())
            std::filesystem::remove(file);
        else
            std::ofstream(file, std::ios::trunc) << text;
        Resources::SetRoot(m_Assets.Path());
    }

    // A copy of the shipped data with whole files replaced.
    void ReplaceData(const std::vector<std::pair<std::string, std::string>>& _Files)
    {
        CopyShippedData();
        for (const auto& [file, text] : _Files)
            std::ofstream(std::filesystem::path(m_Assets.Path()) / "data" / file, std::ios::trunc) << text;
        Resources::SetRoot(m_Assets.Path());
    }

    void CopyShippedData()
    {
        std::filesystem::remove_all(m_Assets.Path());
        std::filesystem::copy(m_OldRoot, m_Assets.Path(), std::filesystem::copy_options::recursive);
    }

    std::string m_OldRoot = Resources::Root();
    TempDir m_Save;
    TempDir m_Assets;
};

TEST_F(GameRunnerTest, ShippedDataStartsAndBadDataIsRefused)
{
    EXPECT_EQ(RunGame(Headless()), 0);

    std::filesystem::copy(m_OldRoot, m_Assets.Path(), std::filesystem::copy_options::recursive);
    std::ofstream(std::filesystem::path(m_Assets.Path()) / "data" / "Simulation" / "PlayerBody.json") << R"({"m_ColliderRadius": "big"})";
    Resources::SetRoot(m_Assets.Path());
    EXPECT_EQ(RunGame(Headless()), 2);
    ASSERT_FALSE(Resources::ReportedErrors().empty());
    EXPECT_NE(Resources::ReportedErrors().front().find("Simulation/PlayerBody.json: field \"m_ColliderRadius\""), std::string::npos);
}
struct Picture
{
    int m_Width = 0;
    int m_Height = 0;
    std::vector<unsigned char> m_Rgb;
};

Picture Load(const std::string& _Path)
{
    Picture picture;
    int channels = 0;
    unsigned char* pixels = stbi_load(_Path.c_str(), &picture.m_Width, &picture.m_Height, &channels, 3);
    if (pixels)
    {
        picture.m_Rgb.assign(pixels, pixels + size_t(picture.m_Width) * size_t(picture.m_Height) * 3);
        stbi_image_free(pixels);
    }
    return picture;
}

// A screenshot run draws only its last frames; the picture must be the one a run that draws every
// frame takes. The script presses Play so the shot holds players running after the kick-off: a frame
// too many or too few, or play that went differently undrawn, moves them by pixels all over the
// screen.
TEST_F(GameRunnerTest, ScreenshotDrawingOnlyTheLastFramesMatchesAFullyDrawnRun)
{
    TempDir shots;
    const std::string script = shots.Path() + "/play.txt";
    std::ofstream(script) << "40 down 270 263\n42 up 270 263\n";
    Picture pictures[2];
    for (int drawAll = 0; drawAll < 2; ++drawAll)
    {
        TempDir save;
        CommandLineOptions options;
        options.m_Mode = CommandLineOptions::Mode::Screenshot;
        options.m_Frames = 90;
        options.m_Seed = 3;
        options.m_DataDir = save.Path();
        options.m_Script = script;
        options.m_Quality = RenderQuality::Low;
        options.m_DrawEveryFrame = drawAll == 1;
        options.m_Screenshot = shots.Path() + (drawAll ? "/full.png" : "/fast.png");
        // Each run in a fresh process: particle effects seed themselves from object ids, which a
        // second game in one process numbers on from the first.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            _exit(RunGame(options));
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        pictures[drawAll] = Load(options.m_Screenshot);
        ASSERT_FALSE(pictures[drawAll].m_Rgb.empty());
    }
    ASSERT_EQ(pictures[0].m_Rgb.size(), pictures[1].m_Rgb.size());
    size_t differing = 0;
    for (size_t i = 0; i < pictures[0].m_Rgb.size(); ++i)
        differing += pictures[0].m_Rgb[i] != pictures[1].m_Rgb[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u) << "channels that differ; see " << shots.Path();
}

// Values that pass a sign check but make a match endless, keys given twice, and clips that used to be
// read only once play had begun. (The team files are read once per process; their refusals are
// covered where they are read.)
TEST_F(GameRunnerTest, DamagedDataIsRefusedBeforePlayByTheGameAndTheSimulation)
{
    struct Case
    {
        std::string m_File, m_Find, m_Replace, m_Error;
    };
    const Case cases[] = {
        {"Simulation/PlayerBody.json", "", R"({"m_ColliderRadius": 3.4e38})", "Simulation/PlayerBody.json: field \"m_ColliderRadius\": must lie in"},
        {"Pitch/Pitch.json", "\"m_BallMass\": 1.0", "\"m_BallMass\": 3.4e38", "Pitch/Pitch.json: field \"m_BallMass\": must lie in"},
        {"Simulation/Characters/Default.json", "\"m_MaxSpeed\": 100.0", "\"m_MaxSpeed\": 1e30", "field \"m_MovementCaracs.m_MaxSpeed\": must lie in"},
        {"Simulation/PlayerBody.json", "", R"({"m_ColliderRadius": 5.0, "m_ColliderRadius": 6.0})", "Simulation/PlayerBody.json: the key \"m_ColliderRadius\" is given twice"},
        {"Animation/Player/Hit.json", "", R"({"m_Name": "Hit", "m_Duration": -1})", "Animation/Player/Hit.json: field \"m_Duration\""},
        {"Animation/Player/Idle.json", "\"m_Name\": \"Idle\"", "\"m_Name\": \"Idle2\"", "Animation/Player: has no clip named \"Idle\""},
        {"Animation/DashGauge/IsReady.json", "", "{}", "Animation/DashGauge: has no clip named \"IsReady\""},
        {"Pitch/Pitch.json", "", "", "Pitch/Pitch.json: missing"}, // an empty text removes the file
    };
    const auto reported = [](const std::string& _Error) {
        const std::vector<std::string>& errors = Resources::ReportedErrors();
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& _Line) { return _Line.find(_Error) != std::string::npos; });
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_File + " " + test.m_Replace);
        DamageData(test.m_File, test.m_Find, test.m_Replace);
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunGame(Headless()), 2);
        const std::string gameError = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(reported(test.m_Error));
        ASSERT_FALSE(Resources::ReportedErrors().empty());
        EXPECT_NE(gameError.find("sidestep: bad game data: " + Resources::ReportedErrors().front()), std::string::npos) << gameError;

        SimulationOptions simulation;
        std::ostringstream out, err;
        EXPECT_EQ(RunSimulation(simulation, out, err), 2);
        EXPECT_TRUE(reported(test.m_Error));
        ASSERT_FALSE(Resources::ReportedErrors().empty());
        EXPECT_NE(err.str().find("sidestep: bad game data: " + Resources::ReportedErrors().front()), std::string::npos) << err.str();
    }
}

// Data at the ends of every range the check accepts still plays a match to its result in bounded
// time: a pitch nobody scores on ends its golden goal at the limit, and nothing computes what it
// cannot (the sanitizer build runs this too). The user's runner is never steered, as by a player who
// put the phone down; the one extra time the headless host grants is played out.
TEST_F(GameRunnerTest, DataAtTheEndsOfItsRangesPlaysTheMatchToItsResultInBoundedTime)
{
    struct Case
    {
        const char* m_Name;
        std::string m_Pitch, m_Match, m_Setup;
    };
    const Case cases[] = {
        {"lowest",
         R"({"m_PitchSizeX": 200, "m_PitchSizeZ": 370, "m_TouchDownPositionZ": 350, "m_BallRadius": 0.1, "m_BallMass": 0.01,
             "m_BallDrag": 0, "m_BallAngularDrag": 0, "m_Gravity": [-10000, -10000, -10000]})",
         R"({"m_ExtraTimeDuration": 0})",
         R"({"m_TeamA": "Home", "m_TeamB": "Opponent0", "m_OpponentTeamsEasy": ["Opponent0"], "m_OpponentTeamsHard": ["Opponent0"],
             "m_BossTeamActive": false, "m_GlobalBehaviourCaracs": {
             "m_DefendTouchDown": {"m_ReactionTime": 0, "m_BallOffSetMin": 50, "m_BallOffSetMax": 70, "m_TouchDownOffsetMin": 150, "m_TouchDownOffsetMax": 250},
             "m_StraightToBall": {"m_ReactionTime": 0}, "m_BumpNearestToBall": {"m_ReactionTime": 0},
             "m_PredictRushBallHolder": {"m_RushStopDistance": 0, "m_LungeDistance": 0, "m_LungeTime": 0, "m_LungeLead": 0},
             "m_DodgeNearestToSelf": {"m_ReactionTime": 0, "m_DetectionDistance": 10}, "m_DefendBallHolder": {"m_Block": false}}})"},
        {"highest",
         R"({"m_PitchSizeX": 310.99, "m_PitchSizeZ": 649.99, "m_TouchDownPositionZ": 629.99, "m_BallRadius": 50, "m_BallMass": 1000,
             "m_BallDrag": 100, "m_BallAngularDrag": 100, "m_Gravity": [10000, 10000, 10000]})",
         R"({"m_ExtraTimeDuration": 600})",
         R"({"m_TeamA": "Home", "m_TeamB": "Opponent9", "m_OpponentTeamsEasy": ["Opponent9"], "m_OpponentTeamsHard": ["Opponent9"],
             "m_BossTeamActive": true, "m_GlobalBehaviourCaracs": {
             "m_DefendTouchDown": {"m_ReactionTime": 1, "m_BallOffSetMin": 70, "m_BallOffSetMax": 100, "m_TouchDownOffsetMin": 250, "m_TouchDownOffsetMax": 350},
             "m_StraightToBall": {"m_ReactionTime": 1}, "m_BumpNearestToBall": {"m_ReactionTime": 1},
             "m_PredictRushBallHolder": {"m_RushStopDistance": 100, "m_LungeDistance": 100, "m_LungeTime": 2, "m_LungeLead": 2},
             "m_DodgeNearestToSelf": {"m_ReactionTime": 1, "m_DetectionDistance": 50}, "m_DefendBallHolder": {"m_Block": true}}})"},
    };
    // Real seconds at most: the clock, golden goal twice (after the clock, after the extra time) to its
    // limit, the longest extra time and the screens and pauses between.
    constexpr double c_RealPerGame = 60.0 / 90.0;
    constexpr double c_Seconds = 90 * c_RealPerGame + 2 * GameManager::c_MaxOverTimeSeconds * c_RealPerGame + 602 * c_RealPerGame + 300;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_Name);
        ReplaceData({{"Pitch/Pitch.json", test.m_Pitch}, {"Match/GameManager.json", test.m_Match}, {"Teams/Setup.json", test.m_Setup}});
        SimulationOptions simulation;
        simulation.m_Json = true;
        simulation.m_Pilot = Pilot::Idle;
        std::ostringstream out, err;
        ASSERT_EQ(RunSimulation(simulation, out, err), 0) << err.str();
        const nlohmann::json series = nlohmann::json::parse(out.str())["series"][0];
        EXPECT_TRUE(series["result"] == "SUCCESS" || series["result"] == "FAILURE") << series["result"];
        EXPECT_LE(series["frames"].get<long long>(), static_cast<long long>(c_Seconds * 60.0));
        std::printf("[ ends     ] %s: %s %d-%d after %lld frames\n", test.m_Name, series["result"].get<std::string>().c_str(),
                    series["scoreA"].get<int>(), series["scoreB"].get<int>(), series["frames"].get<long long>());
    }
}

// The items load once per process, so each run here gets a process of its own with no items loaded yet,
// as the command line starts: the simulation loaded them before its data check began, and played on
// what the game refuses.
TEST_F(GameRunnerTest, BadItemDataIsRefusedByTheGameAndTheSimulationWithTheSameMessage)
{
    DamageData("Customization/Balls/01_Retro.json", "\"m_UnlockingMethod\": \"DISTANCE\"", "\"m_UnlockingMethod\": \"STOLEN\"");
    const auto runAlone = [this](bool _Simulation, std::string& _Stderr) {
        return RunInChild(
            [&] {
                ItemCatalogue::ResetInstance();
                SimulationOptions simulation;
                simulation.m_Series = 1;
                return _Simulation ? RunSimulation(simulation) : RunGame(Headless());
            },
            m_Save.Path() + "/stderr.txt", _Stderr);
    };
    std::string gameError, simulationError;
    EXPECT_EQ(runAlone(false, gameError), 2);
    EXPECT_EQ(runAlone(true, simulationError), 2);
    const std::string expected = "sidestep: bad game data: Customization/Balls/01_Retro.json";
    EXPECT_NE(gameError.find(expected), std::string::npos) << gameError;
    const auto line = [](const std::string& _Text) { return _Text.substr(_Text.find("sidestep: bad game data")); };
    ASSERT_NE(simulationError.find("sidestep: bad game data"), std::string::npos) << simulationError;
    EXPECT_EQ(line(simulationError), line(gameError));
}

// An item shows its own icon and model or is refused before play: never another item's. The catalogue
// is read once per process, so it is read again for the damaged copy and afterwards.
TEST_F(GameRunnerTest, AnItemWithoutItsIconOrArtEntryIsRefusedNamingFileAndItem)
{
    struct Case
    {
        std::string m_File, m_Find, m_Replace, m_Error;
    };
    const Case cases[] = {
        {"Customization/Balls/03_Gold.json", "\"m_Icon\": \"icon_ball_gold\",", "",
         "Customization/Balls/03_Gold.json: item \"ball_gold\" has no icon: field \"m_Icon\" (its sprite name) is missing"},
        {"Customization/Balls/06_Plain.json", "",
         R"({"m_Key": "ball_plain", "m_UnlockingMethod": "CURRENCY", "m_UnlockingGoal": 10, "m_UnlockingTimeframe": "LIFETIME",
             "m_UnlockDescription": "Buy it", "m_Icon": "icon_ball_plain", "m_SkinID": 6})",
         "Customization/Balls/06_Plain.json: item \"ball_plain\" has no art entry (icon and model) in the item art table"},
        {"Customization/Celebrations/01_Chicken.json", "\"m_Key\": \"celebration_chicken\"", "\"m_Key\": \"celebration_duck\"",
         "Customization/Celebrations/01_Chicken.json: item \"celebration_duck\" has no art entry (icon) in the item art table"},
        {"Customization/Players/03_Star.json", "\"m_SkinID\": 3", "\"m_SkinID\": 7",
         "Customization/Players/03_Star.json: item \"skin_star\" has no model: field \"m_SkinID\": 7 is not a body model (0 to 3)"},
        // A player skin's body comes from its art entry like its icon.
        {"Customization/Players/04_Bare.json", "",
         R"({"m_Key": "skin_bare", "m_UnlockingMethod": "CURRENCY", "m_UnlockingGoal": 10, "m_UnlockingTimeframe": "LIFETIME",
             "m_UnlockDescription": "Buy it", "m_Icon": "icon_skin_bare", "m_SkinID": 4})",
         "Customization/Players/04_Bare.json: item \"skin_bare\" has no art entry (icon and model) in the item art table"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_File);
        DamageData(test.m_File, test.m_Find, test.m_Replace);
        ItemCatalogue::ResetInstance();
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunGame(Headless()), 2);
        const std::string gameError = testing::internal::GetCapturedStderr();
        const std::vector<std::string>& errors = Resources::ReportedErrors();
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& _Line) { return _Line.find(test.m_Error) != std::string::npos; }))
            << gameError;
        EXPECT_NE(gameError.find("sidestep: bad game data: "), std::string::npos) << gameError;
    }
    ItemCatalogue::ResetInstance();
}

TEST_F(GameRunnerTest, ScriptThatIsNotAFileIsRefused)
{
    CommandLineOptions options = Headless();
    options.m_Script = m_Assets.Path(); // a directory
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunGame(options), 2);
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("cannot read input script " + m_Assets.Path() + ": not a file"), std::string::npos) << error;
}

// A picture the disk refused was once reported as saved, leaving an empty PNG behind.
TEST_F(GameRunnerTest, APictureThatCannotBeWrittenFailsTheRunAndLeavesNoFile)
{
    bool failing = true;
    FileOperations::Install(std::make_unique<FailingFileOperations>(&failing));
    CommandLineOptions icon;
    icon.m_Mode = CommandLineOptions::Mode::Icon;
    icon.m_IconFile = m_Save.Path() + "/icon.png";
    CommandLineOptions screenshot = Headless();
    screenshot.m_Mode = CommandLineOptions::Mode::Screenshot;
    screenshot.m_Frames = 3;
    screenshot.m_Screenshot = m_Save.Path() + "/shot.png";
    for (const CommandLineOptions& options : {icon, screenshot})
    {
        const std::string& path = options.m_Mode == CommandLineOptions::Mode::Icon ? options.m_IconFile : options.m_Screenshot;
        SCOPED_TRACE(path);
        // In a child: a GL context in the test process would leave the driver's allocations behind.
        std::string error;
        EXPECT_EQ(RunInChild([&] { return RunGame(options); }, m_Save.Path() + "/stderr.txt", error), 1);
        EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

// A picture named after something that is not a regular file (a pipe, a device, a link) leaves it as
// it was and fails the run: the picture would replace it whole.
TEST_F(GameRunnerTest, APictureNamedAfterWhatIsNotARegularFileLeavesItAndFailsTheRun)
{
    const std::string pipe = m_Save.Path() + "/pipe.png";
    const std::string link = m_Save.Path() + "/link.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink(pipe, link);
    for (const std::string& path : {pipe, link})
    {
        SCOPED_TRACE(path);
        CommandLineOptions icon;
        icon.m_Mode = CommandLineOptions::Mode::Icon;
        icon.m_IconFile = path;
        std::string error;
        EXPECT_EQ(RunInChild([&] { return RunGame(icon); }, m_Save.Path() + "/stderr.txt", error), 1);
        EXPECT_NE(error.find(path + ": it is not a regular file"), std::string::npos) << error;
    }
    EXPECT_EQ(std::filesystem::symlink_status(pipe).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(std::filesystem::symlink_status(link).type(), std::filesystem::file_type::symlink);
}

// On a full disk the run plays on, keeps trying at every change, and fails at the end with the
// reason; once writing works again nothing is reported.
TEST_F(GameRunnerTest, ProgressThatCannotBeSavedFailsTheRunWithTheReason)
{
    bool failing = true;
    FileOperations::Install(std::make_unique<FailingFileOperations>(&failing));
    CommandLineOptions options = Headless();
    options.m_Cohort = "With_AB13_WinStreak5"; // a change to save
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunGame(options), 1);
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("sidestep: progress was not saved: cannot write "), std::string::npos) << error;
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;

    SimulationOptions simulation;
    simulation.m_DataDir = m_Save.Path();
    std::ostringstream out, err;
    EXPECT_EQ(RunSimulation(simulation, out, err), 1);
    EXPECT_NE(err.str().find("sidestep: progress was not saved: "), std::string::npos) << err.str();

    failing = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunGame(options), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("not saved"), std::string::npos);
}
} // namespace
} // namespace Sidestep::Testing
