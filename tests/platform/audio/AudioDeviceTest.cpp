#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Sidestep
{
// A machine without a sound card is normal (servers, containers, a phone's emulator): the game starts
// silently and says so in one line of its own. The sound libraries under SDL must not print their own
// pages of complaints meanwhile. On a machine that has a card the device simply opens.
TEST(AudioDevice, MissingDeviceIsOneLineAndNothingElseOnStderr)
{
    // The libraries' text may go to the game's own log (a file when asked for), never to the terminal.
    std::string logged;
    Log::SetSink([&](LogLevel, std::string_view _Message) { logged += _Message; });
    for (const char* driver : {"alsa", "no-such-driver"})
    {
        SCOPED_TRACE(driver);
        AudioOptions options;
        options.m_Driver = driver;
        std::string error;
        testing::internal::CaptureStderr();
        std::unique_ptr<AudioSystem> audio = AudioSystem::Create(options, error);
        const std::string printed = testing::internal::GetCapturedStderr();
        if (audio)
            continue;
        EXPECT_EQ(printed, "");
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 0) << error;
    }
    Log::SetSink({});
}
} // namespace Sidestep
