// Whole series through the real screens with a restless player's input: drags held for seconds, cuts,
// taps anywhere, keys at any moment, and presses on the very frame a screen changes. Each run goes
// through five whole series (a result screen and the reloaded scene after it). Nothing may crash, be
// refused by the engine (a refusal asserts) or log an error; the sanitizer build runs these too.

#include "app/GeneratedPlay.h"
#include "platform/log/Log.h"
#include "services/ADManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
struct SoakCase
{
    const char* m_Name;
    InputStyle m_Style;
    uint64_t m_Seed;
};

// Names the case in the test's listing, instead of its bytes.
void PrintTo(const SoakCase& _Case, std::ostream* _Out) { *_Out << _Case.m_Name; }

class SeriesSoak : public ::testing::TestWithParam<SoakCase>
{
};

TEST_P(SeriesSoak, FiveWholeSeriesWithoutAFault)
{
    const SoakCase& soak = GetParam();
    std::vector<std::string> errors;
    Log::SetSink([&errors](LogLevel _Level, std::string_view _Message) {
        if (_Level == LogLevel::Error)
            errors.emplace_back(_Message);
    });
    ADManager::KeepLog(true);
    GeneratedPlayOptions options;
    options.m_Seed = soak.m_Seed;
    options.m_Style = soak.m_Style;
    const GeneratedPlayResult result = PlayGenerated(options, InputChoices(soak.m_Seed * 1000003u + static_cast<uint64_t>(soak.m_Style)));
    Log::SetSink({});

    EXPECT_EQ(result.m_Error, "");
    EXPECT_EQ(result.m_Series, options.m_Series) << "series played in " << result.m_Frames << " frames";
    EXPECT_GT(result.m_ScreenChangeInputs, 0) << "some input lands on the frame a screen changes";
    EXPECT_THAT(errors, ::testing::IsEmpty());
}

// The seeds the first reports crashed on among them.
INSTANTIATE_TEST_SUITE_P(Styles, SeriesSoak,
    ::testing::Values(SoakCase{"HeldDrag8", InputStyle::HeldDrag, 8}, SoakCase{"HeldDrag15", InputStyle::HeldDrag, 15},
                      SoakCase{"Cuts1", InputStyle::Cuts, 1}, SoakCase{"Cuts4", InputStyle::Cuts, 4},
                      SoakCase{"Taps2", InputStyle::Taps, 2}, SoakCase{"Keys3", InputStyle::Keys, 3},
                      SoakCase{"Mixed7", InputStyle::Mixed, 7}, SoakCase{"Mixed12", InputStyle::Mixed, 12}),
    [](const ::testing::TestParamInfo<SoakCase>& _Info) { return std::string(_Info.param.m_Name); });
} // namespace
} // namespace Sidestep::Testing
