/*
 * Runs whole simulated series in-process and checks the JSON report they print. One helper
 * captures the exit code and the report text, and each test parses that text only after the code
 * has proved to be 0. The first test plays each listed cohort twice from one seed; the second
 * refuses the video and looks at the scores of the lost series.
 */
#include "app/SeriesSimulation.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace Sidestep::Testing
{
namespace
{
struct SimulationRun
{
    int m_Code = -1;
    std::string m_Out;
};

SimulationRun Simulate(SimulationOptions _Options)
{
    // The sink is shared by the whole process, so it drops messages only during the run and is
    // replaced straight after it.
    Log::SetSink([](LogLevel, std::string_view) {});
    // Only out is kept: err takes the wall-clock figures, which would differ between two runs of
    // one seed.
    std::ostringstream out, err;
    SimulationRun run;
    run.m_Code = RunSimulation(_Options, out, err);
    run.m_Out = out.str();
    Log::SetSink({});
    return run;
}

TEST(SeriesSimulation, EverySeriesOfEveryModeEndsAndTheSameSeedPlaysTheSameSeries)
{
    const std::optional<std::string> cohorts[] = {std::nullopt, "With_AB10_TwoQuarters60s", "With_AB11_FourQuarters40s",
                                                  "With_AB12_BestOfThree60s", "With_AB13_WinStreak5"};
    for (const auto& cohort : cohorts)
    {
        SCOPED_TRACE(cohort.value_or("default"));
        SimulationOptions options;
        options.m_Series = 2;
        options.m_Seed = 3;
        options.m_Cohort = cohort;
        options.m_Json = true;
        const SimulationRun first = Simulate(options);
        // A failure here leaves the whole test, so the cohorts after this one are not tried.
        ASSERT_EQ(first.m_Code, 0) << first.m_Out;
        const nlohmann::json result = nlohmann::json::parse(first.m_Out);
        ASSERT_EQ(result["series"].size(), 2u);
        for (const auto& series : result["series"])
        {
            const std::string outcome = series["result"];
            EXPECT_TRUE(outcome == "SUCCESS" || outcome == "FAILURE") << outcome;
            EXPECT_GE(series["matches"].size(), 1u);
            EXPECT_GT(series["xpGained"].get<int>(), 0);
        }
        EXPECT_EQ(Simulate(options).m_Out, first.m_Out) << "same seed, same series";
    }
}

TEST(SeriesSimulation, RefusedVideoEndsALostSeriesWithoutExtraTime)
{
    SimulationOptions options;
    options.m_Series = 4;
    options.m_Seed = 11;
    options.m_VideoAnswer = false;
    options.m_Json = true;
    const SimulationRun run = Simulate(options);
    ASSERT_EQ(run.m_Code, 0);
    const nlohmann::json result = nlohmann::json::parse(run.m_Out);
    for (const auto& series : result["series"])
        if (series["result"] == "FAILURE")
        {
            // A level score passes as well: 1-1 may be a defeat, 2-1 may not.
            EXPECT_LE(series["scoreA"].get<int>(), series["scoreB"].get<int>());
        }
}
} // namespace
} // namespace Sidestep::Testing
