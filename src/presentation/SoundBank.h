#pragma once
// Every sound of the game, made here at start-up from oscillators, noise, filters and envelopes: no
// recorded sample is shipped. The synthesis is deterministic (its own noise generator, never the
// engine's, so making the sounds cannot change a seeded match); the sounds are made side by side on
// worker threads, so start-up waits only for the longest.

#include <array>
#include <string>
#include <vector>

namespace Sidestep
{
enum class SoundCue
{
    Crowd,        // ambience loop
    Cheer,        // touchdown by the user's team
    Groan,        // touchdown by the opponents: the home crowd's disappointment
    WhistleShort, // kick-off
    WhistleLong,  // end of time
    TackleLight,  // three takes of each tackle: a pile-up never repeats one sample
    TackleLight2,
    TackleLight3,
    TackleHeavy,
    TackleHeavy2,
    TackleHeavy3,
    Whoosh,       // dodge, dash
    Catch,
    Drop,
    Tick,         // countdown alerts
    TickLast,     // the final second
    Click,        // UI buttons
    RankUp,
    Unlock,
    Win,
    Loss,
    BallWon,      // the user's runner takes the ball
    BallLost,     // ... and loses it
    Count,
};

struct SynthesisedSound
{
    SoundCue m_Cue;
    std::string m_Name;
    std::vector<float> m_Samples; // mono, in [-1, 1]
    float m_PeakDbfs = 0.0f;
    float m_RmsDbfs = 0.0f;       // over the whole sound
};

class SoundBank
{
public:
    static constexpr int c_SampleRate = 44100;

    static const char* Name(SoundCue _Cue);
    // All sounds, in SoundCue order.
    static std::vector<SynthesisedSound> Synthesise();
};
} // namespace Sidestep
