#pragma once
// Whole series played headless through the real screens with generated input (InputGenerator), the
// way `sidestep --headless` plays a --script: the same boot, the same data check, the manual clock.
// Shared by the soak tests and the fuzz target. The save lives in memory.

#include "app/InputChoices.h"
#include "app/InputGenerator.h"

#include <cstdint>
#include <string>

namespace Sidestep
{
struct GeneratedPlayOptions
{
    uint64_t m_Seed = 1; // the game's random generator
    InputStyle m_Style = InputStyle::Mixed;
    int m_Series = 5;
    // Given up after this many frames, however many series were played.
    long long m_MaxFrames = 60000;
};

struct GeneratedPlayResult
{
    int m_Series = 0;
    long long m_Frames = 0;
    int m_ScreenChangeInputs = 0;
    std::string m_Error; // the data check's or the save's; empty when the run went through
};

GeneratedPlayResult PlayGenerated(const GeneratedPlayOptions& _Options, InputChoices _Choices);
} // namespace Sidestep
