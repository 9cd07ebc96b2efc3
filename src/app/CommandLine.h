#pragma once
// The command line of the game, parsed into options. Parsing never exits the process: bad arguments
// come back as one line of error text.

#include "platform/render/RenderQuality.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Sidestep
{
struct CommandLineOptions
{
    enum class Mode
    {
        Play,
        Headless,
        Screenshot,
        Simulation,
        Icon,
    };
    Mode m_Mode = Mode::Play;
    std::string m_DataDir;              // empty: the default data directory
    std::optional<std::string> m_Cohort;
    std::optional<uint64_t> m_Seed;
    int m_Frames = 0;
    std::string m_Script;
    std::string m_Screenshot;
    std::string m_IconFile;
    std::string m_LogFile;
    std::optional<bool> m_VideoAnswer;  // how the headless host answers rewarded videos
    int m_Series = 1;
    std::string m_Pilot = "autopilot";  // sim: who steers the user's runner (app/Autopilot.h)
    bool m_Json = false;
    bool m_Debug = false;               // the debug panel open from the start, the HUD's debug line, the shake keys
    int m_Width = 540;
    int m_Height = 960;
    RenderQuality m_Quality = RenderQuality::Auto; // --quality; auto picks from the GL renderer
    // A screenshot run draws only its last few frames; tests set this to draw every one and compare.
    bool m_DrawEveryFrame = false;
    bool m_HostConnected = false;       // the phone's activity is already the host (Android): no stand-in
};

struct CommandLineResult
{
    CommandLineOptions m_Options;
    bool m_Ok = false;
    bool m_HelpShown = false; // --help or --version printed; exit 0
    std::string m_Error;      // one line, when not ok
};

CommandLineResult ParseCommandLine(int _Argc, const char* const* _Argv);
} // namespace Sidestep
