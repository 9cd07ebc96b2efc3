// Sidestep: arcade American football. See README.md for how to play and build, and --help.

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "core/Wiring.h"

#include <cstdio>

int main(int _Argc, char** _Argv)
{
    const Sidestep::CommandLineResult parsed = Sidestep::ParseCommandLine(_Argc, _Argv);
    if (parsed.m_HelpShown)
        return 0;
    if (!parsed.m_Ok)
    {
        std::fprintf(stderr, "sidestep: %s (see sidestep --help)\n", parsed.m_Error.c_str());
        return 2;
    }
    try
    {
        return Sidestep::RunGame(parsed.m_Options);
    }
    catch (const Sidestep::MissingPart& _Missing)
    {
        // A scene built without a part the game needs: the game refuses to go on.
        std::fprintf(stderr, "sidestep: %s\n", _Missing.what());
        return 3;
    }
}
