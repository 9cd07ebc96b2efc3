/*
 * Turns the argument words into a CommandLineResult: CLI11 does the splitting and the range
 * checks, and the helpers check the values it would accept too loosely. Control runs in one
 * direction: scan the raw words, parse them, check single values, then settle the mode and refuse
 * combinations that do not fit it. The first problem found ends the run with its text in m_Error,
 * so later checks may rely on the earlier ones having passed. Options that exist both on the main
 * command and on "sim" write to the same variables, which is why their checks ask both places
 * whether the option was given.
 */
#include "app/CommandLine.h"

#include "app/Autopilot.h"
#include "platform/log/PrintableText.h"
#include "platform/prefs/PreferenceFile.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <limits>

namespace Sidestep
{
namespace
{
// Exact match, so "01", "true" or an empty text is refused. On false _Answer keeps its old value,
// and the caller words the error.
bool ParseVideoAnswer(const std::string& _Text, std::optional<bool>& _Answer)
{
    if (_Text == "1")
        _Answer = true;
    else if (_Text == "0")
        _Answer = false;
    else
        return false;
    return true;
}

// Whole decimal digits only: no sign, exponent or fraction, and nothing beyond the 64-bit range
// (the parser would clamp those silently).
bool ParseSeed(const std::string& _Text, uint64_t& _Seed, std::string& _Error)
{
    const char* end = _Text.data() + _Text.size();
    // from_chars takes no leading space or "+", and stops at the first character it cannot use:
    // "12x" stops at the "x", so stop differs from end. 18446744073709551616, one above the 64-bit
    // maximum, consumes all its digits but comes back with an out-of-range error, so both results
    // have to be tested.
    auto [stop, error] = std::from_chars(_Text.data(), end, _Seed);
    const bool digitsOnly = !_Text.empty() && _Text.find_first_not_of("0123456789") == std::string::npos;
    if (digitsOnly && error == std::errc() && stop == end)
        return true;
    _Error = "--seed must be a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max()) + ", not '" +
             PrintableText(_Text, 32) + "'";
    return false;
}

// A cohort name is stored and sent on as it is: a short printable name, never empty. Printable in
// UTF-8: no C0 or C1 control, no bidirectional control (which would reorder the text around it where
// it is shown), no byte that is not UTF-8.
constexpr size_t c_MaxCohortLength = 64;
// Checks the encoding first, then decodes each character to its code point and tests that. An
// empty text passes here; CheckCohort refuses it.
bool IsPrintableText(const std::string& _Text)
{
    // MakeValidUtf8 works in place, so it gets a copy; just its verdict is used. The loop below
    // depends on this check: it reads the continuation bytes without testing for the end of the
    // text, which a sequence cut short would overrun.
    std::string repaired = _Text;
    if (!PreferenceFile::MakeValidUtf8(repaired))
        return false;
    for (size_t at = 0; at < _Text.size();)
    {
        const unsigned char lead = static_cast<unsigned char>(_Text[at]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A lead byte of a sequence of 2, 3 or 4 bytes carries its data in the low 5, 4 or 3 bits,
        // which is what 0x7F >> length keeps. Example: E2 80 AE has length 3, the mask 0x0F gives
        // 2, and the two following bytes add six bits each: 0x80, then 0x202E, a bidirectional
        // control, so the name is refused.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t i = 1; i < length; ++i)
            point = (point << 6) | (static_cast<unsigned char>(_Text[at + i]) & 0x3F);
        at += length;
        const bool control = point < 0x20 || (point >= 0x7F && point <= 0x9F);
        const bool bidirectional = point == 0x061C || point == 0x200E || point == 0x200F || (point >= 0x202A && point <= 0x202E) ||
                                   (point >= 0x2066 && point <= 0x2069);
        if (control || bidirectional)
            return false;
    }
    return true;
}

// The length is tested before the text is decoded, so an overlong name costs no scan.
bool CheckCohort(const std::string& _Cohort, std::string& _Error)
{
    if (!_Cohort.empty() && _Cohort.size() <= c_MaxCohortLength && IsPrintableText(_Cohort))
        return true;
    _Error = "--cohort must be a name of 1 to " + std::to_string(c_MaxCohortLength) + " printable characters, not '" +
             PrintableText(_Cohort, 32) + "'";
    return false;
}

// "--name=" with nothing after the "=" would let the parser take the next word as the value.
bool FindEmptyAssignment(int _Argc, const char* const* _Argv, std::string& _Error)
{
    // Starts at 1 to skip the program's name, and returns true when it has found a problem, the
    // opposite sense of the checks above. A bare "--" ends the options, so words after it are not
    // looked at. "--seed=" gives the error "--seed needs a value after '='".
    for (int i = 1; i < _Argc; ++i)
    {
        const std::string_view word = _Argv[i];
        if (word == "--")
            return false;
        if (word.size() > 3 && word.rfind("--", 0) == 0 && word.back() == '=')
        {
            _Error = std::string(word.substr(0, word.size() - 1)) + " needs a value after '='";
            return true;
        }
    }
    return false;
}
} // namespace

// m_Ok starts false and is set just before the two successful returns, so an early return needs to
// fill in either m_Error or m_HelpShown. When m_Ok is false the options may be half filled and are
// not meant to be used.
CommandLineResult ParseCommandLine(int _Argc, const char* const* _Argv)
{
    CommandLineResult result;
    CommandLineOptions& options = result.m_Options;

    CLI::App app{"Sidestep: arcade American football. Drag to steer your runner, dodge the tackles, score.", "sidestep"};
    // The same version text is printed again where CallForVersion is caught; change both together.
    app.set_version_flag("--version", "sidestep 0.1.0");
    app.footer("With no option, plays in a window. Exit code 0 on success; 1 when progress could not be saved or a window or file failed; 2 on bad arguments or bad data.\n"
               "\n"
               "Controls:\n"
               "  mouse drag, finger       steer your runner (drag from where you press)\n"
               "  arrow keys, left stick   steer your runner; letting go is lifting the finger\n"
               "  Return, Space, pad A     press the screen's main button (Play, Continue...)\n"
               "  Escape, pad B            back, where the screen has a way back (the phone's back key);\n"
               "                           in a match, pause\n"
               "  pad Start, the II button pause: Resume, sound and vibration, Quit to menu (a loss)\n"
               "  F11                      fullscreen on and off (the picture stays 9:16)\n"
               "  leaving the window       pauses the game; tap, press a key or a button to play on");

    // Read as text and converted after the parse, so that ParseSeed and ParseVideoAnswer apply
    // their own strict rules. CLI11 keeps references to these locals and to the fields of options,
    // so they must outlive the call to parse.
    std::string seed;
    std::string videoAnswer;
    auto* dataDir = app.add_option("--data-dir", options.m_DataDir, "Keep the save in DIR (default $XDG_DATA_HOME/sidestep, else ~/.local/share/sidestep)")->type_name("DIR");
    auto* cohort = app.add_option("--cohort", options.m_Cohort, "Store NAME as the A/B cohort (key \"Quillet_Cohort\") and play")->type_name("NAME");
    auto* seedOption = app.add_option("--seed", seed, "Seed the engine's random generator")->type_name("N");
    bool headlessFlag = false;
    auto* headless = app.add_flag("--headless", headlessFlag, "Run with no window on the manual clock (needs --frames)");
    // Range includes both ends, and a value outside it surfaces as a ParseError below. With 1 as
    // the smallest count, the default of 0 in m_Frames cannot be mistaken for a given value.
    auto* frames = app.add_option("--frames", options.m_Frames, "Number of frames to run (with --headless or --screenshot)")->type_name("N")->check(CLI::Range(1, 100000000));
    auto* script = app.add_option("--script", options.m_Script, "Feed scripted pointer input from FILE (with --headless or --screenshot)")->type_name("FILE");
    auto* screenshot = app.add_option("--screenshot", options.m_Screenshot, "Render offscreen, save frame N as a PNG in FILE, exit")->type_name("FILE");
    auto* width = app.add_option("--width", options.m_Width, "Window or screenshot width in pixels (the height follows at 9:16 unless --height)")->type_name("W")->check(CLI::Range(64, 8192));
    auto* height = app.add_option("--height", options.m_Height, "Window or screenshot height in pixels")->type_name("H")->check(CLI::Range(64, 8192));
    app.add_flag("--debug", options.m_Debug, "Open the debug panel (F1 or ` opens and closes it) and show the debug HUD line");
    app.add_option("--log", options.m_LogFile, "Keep the log on and write it to FILE")->type_name("FILE");
    app.add_option("--write-icon", options.m_IconFile, "Draw the program's icon (256x256 PNG) into FILE and exit")->type_name("FILE");
    std::string quality;
    app.add_option("--quality", quality, "Rendering quality: low (no multisampling, hard shadows; the default on a software renderer) or high (the default on a GPU)")
        ->type_name("low|high");
    auto* video = app.add_option("--video-answer", videoAnswer, "How the headless host answers rewarded videos: 1 watched, 0 closed")->type_name("1|0");

    // CLI11 does not pass a subcommand's unknown options up to the main command unless told to, so
    // the options that sim shares are declared again here, bound to the same variables.
    CLI::App* sim = app.add_subcommand("sim", "Play whole series AI against AI, headless, and print the results and statistics");
    sim->add_option("--series", options.m_Series, "Number of series to play")->type_name("N")->check(CLI::Range(1, 1000000));
    sim->add_option("--seed", seed, "Seed of the first series")->type_name("S");
    sim->add_option("--cohort", options.m_Cohort, "Play every series in cohort C")->type_name("C");
    sim->add_option("--data-dir", options.m_DataDir, "Keep the save in DIR (default: a fresh save in memory)")->type_name("DIR");
    sim->add_option("--video-answer", videoAnswer, "Answer to the extra-time video offer: 1 watched, 0 closed")->type_name("1|0");
    sim->add_flag("--json", options.m_Json, "Print the results as JSON");
    sim->add_option("--pilot", options.m_Pilot,
                    "Who steers your runner: autopilot (steers and dodges), straight (to the ball, then the end zone, never cutting), "
                    "hold (one drag towards the far end zone all match), idle (no input)")
        ->type_name("NAME");

    // Has to come before the parse, which would already have taken the next word as the value.
    if (FindEmptyAssignment(_Argc, _Argv, result.m_Error))
        return result;
    // CallForHelp and CallForVersion derive from ParseError in CLI11, so they are caught first;
    // the other way round, --help would be reported as an error.
    try
    {
        app.parse(_Argc, _Argv);
    }
    catch (const CLI::CallForHelp& _Help)
    {
        std::cout << app.help();
        result.m_HelpShown = true;
        return result;
    }
    catch (const CLI::CallForVersion&)
    {
        std::cout << "sidestep 0.1.0\n";
        result.m_HelpShown = true;
        return result;
    }
    catch (const CLI::ParseError& _Error)
    {
        result.m_Error = _Error.what();
        return result;
    }
    // An empty m_DataDir stands for the default directory, so the count is what tells "--data-dir"
    // with an empty value from no option at all. Without this test a script's unset variable would
    // quietly select the default save.
    if ((dataDir->count() > 0 || sim->count("--data-dir") > 0) && options.m_DataDir.empty())
    {
        result.m_Error = "--data-dir needs a directory";
        return result;
    }
    (void)cohort;
    if (options.m_Cohort && !CheckCohort(*options.m_Cohort, result.m_Error))
        return result;
    if (script->count() > 0 && options.m_Script.empty())
    {
        result.m_Error = "--script needs a file";
        return result;
    }
    // Multiplies before dividing, as 16 / 9 alone would be 1 in integers: 720 gives 11520 / 9 =
    // 1280, and 500 gives 888, rounded down. A height given alone leaves the width at its default.
    if (width->count() > 0 && height->count() == 0)
        options.m_Height = options.m_Width * 16 / 9;

    if (seedOption->count() > 0 || sim->count("--seed") > 0)
    {
        uint64_t value = 0;
        if (!ParseSeed(seed, value, result.m_Error))
            return result;
        options.m_Seed = value;
    }
    // The count is tested first: without the option videoAnswer is empty, which ParseVideoAnswer
    // would refuse.
    if ((video->count() > 0 || sim->count("--video-answer") > 0) && !ParseVideoAnswer(videoAnswer, options.m_VideoAnswer))
    {
        result.m_Error = "--video-answer must be 1 or 0, not '" + videoAnswer + "'";
        return result;
    }
    // Auto is the value for "not chosen", so it is refused here even if Parse knows a name for it.
    if (!quality.empty())
    {
        const std::optional<RenderQuality> parsed = RenderQualities::Parse(quality);
        if (!parsed || *parsed == RenderQuality::Auto)
        {
            result.m_Error = "--quality must be low or high, not '" + quality + "'";
            return result;
        }
        options.m_Quality = *parsed;
    }

    // Drawing the icon needs no other mode, so this returns before the combination checks:
    // --headless or --frames beside it is ignored, while a bad seed or cohort has already been
    // refused above.
    if (!options.m_IconFile.empty())
    {
        options.m_Mode = CommandLineOptions::Mode::Icon;
        result.m_Ok = true;
        return result;
    }
    const bool isHeadless = headless->count() > 0;
    const bool isScreenshot = screenshot->count() > 0;
    // From here on m_Mode is settled. If no branch applies, it keeps its default, Play.
    if (sim->parsed())
    {
        if (isHeadless || isScreenshot || frames->count() > 0)
        {
            result.m_Error = "sim runs on its own; it takes no --headless, --screenshot or --frames";
            return result;
        }
        // Checked in this branch alone, since --pilot exists just on sim. The name stays text in
        // the options; this makes sure a later ParsePilot on it succeeds.
        if (!ParsePilot(options.m_Pilot))
        {
            // A name is echoed only when short and printable: the error stays one readable line.
            const bool echo = options.m_Pilot.size() <= 32 && std::all_of(options.m_Pilot.begin(), options.m_Pilot.end(), [](unsigned char _C) { return _C >= 0x20 && _C < 0x7F; });
            result.m_Error = "--pilot must be one of " + std::string(PilotNames()) + (echo ? ", not '" + options.m_Pilot + "'" : std::string());
            return result;
        }
        options.m_Mode = CommandLineOptions::Mode::Simulation;
    }
    else if (isHeadless && isScreenshot)
    {
        result.m_Error = "--headless and --screenshot do not go together (a screenshot renders offscreen)";
        return result;
    }
    else if (isHeadless || isScreenshot)
    {
        if (frames->count() == 0)
        {
            result.m_Error = std::string(isHeadless ? "--headless" : "--screenshot") + " needs --frames N";
            return result;
        }
        // Exactly one of the two flags is true here, as the branch above refused both together.
        options.m_Mode = isHeadless ? CommandLineOptions::Mode::Headless : CommandLineOptions::Mode::Screenshot;
    }
    else if (frames->count() > 0)
    {
        result.m_Error = "--frames goes with --headless or --screenshot";
        return result;
    }
    // Tests the final mode and not the flags, so it must follow the branches above; it refuses a
    // script for sim as well as for windowed play.
    if (script->count() > 0 && options.m_Mode != CommandLineOptions::Mode::Headless && options.m_Mode != CommandLineOptions::Mode::Screenshot)
    {
        result.m_Error = "--script goes with --headless or --screenshot";
        return result;
    }
    result.m_Ok = true;
    return result;
}
} // namespace Sidestep
