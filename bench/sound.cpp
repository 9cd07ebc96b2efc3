// What making the game's sounds costs at start-up: every sound of the bank synthesised once, against
// the length of sound it makes (the "realtime" counter: seconds of sound per second of work).
//
//   bench_sound --benchmark_counters_tabular=true

#include "presentation/SoundBank.h"

#include <benchmark/benchmark.h>

namespace
{
void SynthesiseBank(benchmark::State& _State)
{
    double seconds = 0.0;
    for (auto _ : _State)
    {
        std::vector<Sidestep::SynthesisedSound> sounds = Sidestep::SoundBank::Synthesise();
        seconds = 0.0;
        for (const Sidestep::SynthesisedSound& sound : sounds)
            seconds += double(sound.m_Samples.size()) / Sidestep::SoundBank::c_SampleRate;
        benchmark::DoNotOptimize(sounds);
    }
    _State.counters["sound_s"] = seconds;
    _State.counters["realtime"] = benchmark::Counter(seconds * double(_State.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(SynthesiseBank)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
