#include "presentation/SoundBank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <future>

namespace Sidestep
{
namespace
{
// [SECTION] Building blocks

constexpr float c_Rate = float(SoundBank::c_SampleRate);
constexpr float c_TwoPi = 6.28318530718f;

using Buffer = std::vector<float>;

// Sines from a table, linearly interpolated (error below 1e-6): the synthesis draws millions of them,
// and the library's sine would make start-up ten times slower.
float Sin(float _Phase)
{
    constexpr int c_Size = 4096;
    static const std::array<float, c_Size + 1> s_Table = [] {
        std::array<float, c_Size + 1> table{};
        for (int i = 0; i <= c_Size; ++i)
            table[size_t(i)] = float(std::sin(double(i) * 6.283185307179586 / c_Size));
        return table;
    }();
    float x = _Phase * (float(c_Size) / c_TwoPi);
    x -= std::floor(x / float(c_Size)) * float(c_Size);
    const int index = std::min(int(x), c_Size - 1);
    const float fraction = x - float(index);
    return s_Table[size_t(index)] + (s_Table[size_t(index) + 1] - s_Table[size_t(index)]) * fraction;
}

Buffer Silence(float _Seconds) { return Buffer(size_t(std::max(0.0f, _Seconds) * c_Rate), 0.0f); }

// Our own noise: the engine's generator belongs to the match.
class Noise
{
public:
    explicit Noise(uint32_t _Seed) : m_State(_Seed ? _Seed : 1u) {}
    float Next()
    {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        return float(m_State) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t m_State;
};

// A resonant band-pass (constant peak gain), retunable per sample for sweeps.
class BandPass
{
public:
    void Tune(float _Centre, float _Q)
    {
        const float w = c_TwoPi * std::clamp(_Centre, 20.0f, c_Rate * 0.45f) / c_Rate;
        const float alpha = Sin(w) / (2.0f * _Q);
        const float a0 = 1.0f + alpha;
        m_B0 = alpha / a0;
        m_A1 = -2.0f * std::cos(w) / a0;
        m_A2 = (1.0f - alpha) / a0;
    }
    float Run(float _In)
    {
        const float out = m_B0 * _In - m_B0 * m_X2 - m_A1 * m_Y1 - m_A2 * m_Y2;
        m_X2 = m_X1;
        m_X1 = _In;
        m_Y2 = m_Y1;
        m_Y1 = out;
        return out;
    }

private:
    float m_B0 = 0, m_A1 = 0, m_A2 = 0, m_X1 = 0, m_X2 = 0, m_Y1 = 0, m_Y2 = 0;
};

class LowPass
{
public:
    explicit LowPass(float _Cutoff) { Tune(_Cutoff); }
    void Tune(float _Cutoff) { m_K = 1.0f - std::exp(-c_TwoPi * _Cutoff / c_Rate); }
    float Run(float _In) { return m_Y += m_K * (_In - m_Y); }

private:
    float m_K = 0.0f;
    float m_Y = 0.0f;
};

// Attack then exponential decay to -60 dB over _Decay.
float Pluck(float _T, float _Attack, float _Decay)
{
    if (_T < 0.0f)
        return 0.0f;
    if (_T < _Attack)
        return _T / _Attack;
    return std::exp(-6.9f * (_T - _Attack) / _Decay);
}

// Rises over _Attack, holds, falls over _Release at the end of _Length.
float Gate(float _T, float _Length, float _Attack, float _Release)
{
    if (_T < 0.0f || _T > _Length)
        return 0.0f;
    return std::min(std::min(1.0f, _T / _Attack), (_Length - _T) / _Release);
}

void MixInto(Buffer& _Into, const Buffer& _From, float _At, float _Gain = 1.0f)
{
    const size_t start = size_t(_At * c_Rate);
    if (_Into.size() < start + _From.size())
        _Into.resize(start + _From.size(), 0.0f);
    for (size_t i = 0; i < _From.size(); ++i)
        _Into[start + i] += _From[i] * _Gain;
}

void NormalisePeak(Buffer& _Buffer, float _PeakDbfs)
{
    float peak = 0.0f;
    for (float sample : _Buffer)
        peak = std::max(peak, std::abs(sample));
    if (peak <= 0.0f)
        return;
    const float gain = std::pow(10.0f, _PeakDbfs / 20.0f) / peak;
    for (float& sample : _Buffer)
        sample *= gain;
}

// A brass-like note: harmonics falling as 1/n, a soft attack and a little vibrato once it sounds.
Buffer Horn(float _Frequency, float _Length, float _Brightness = 1.0f)
{
    Buffer out = Silence(_Length);
    std::array<float, 6> weights{};
    for (size_t n = 0; n < weights.size(); ++n)
        weights[n] = std::pow(_Brightness, float(n)) / float(n + 1);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i)
    {
        const float t = float(i) / c_Rate;
        const float vibrato = 1.0f + 0.004f * Sin(c_TwoPi * 5.5f * t) * std::min(1.0f, t / 0.15f);
        phase += c_TwoPi * _Frequency * vibrato / c_Rate;
        // The harmonics by the angle-addition recurrence: one sine and one cosine per sample.
        const float s1 = Sin(phase);
        const float c1 = Sin(phase + c_TwoPi * 0.25f);
        float sn = s1;
        float cn = c1;
        float value = weights[0] * s1;
        for (size_t n = 1; n < weights.size(); ++n)
        {
            const float next = sn * c1 + cn * s1;
            cn = cn * c1 - sn * s1;
            sn = next;
            value += weights[n] * sn;
        }
        out[i] = value * Gate(t, _Length, 0.015f, 0.06f);
    }
    return out;
}

// A struck bar: inharmonic partials that die away, the high ones first.
Buffer Bell(float _Frequency, float _Length)
{
    Buffer out = Silence(_Length);
    constexpr std::array<std::pair<float, float>, 4> partials{{{1.0f, 1.0f}, {2.76f, 0.5f}, {5.40f, 0.25f}, {8.93f, 0.12f}}};
    for (const auto& [ratio, gain] : partials)
    {
        // Each partial dies away by a constant factor a sample: -60 dB over its length.
        const float decay = std::exp(-6.9f * ratio / (_Length * c_Rate));
        float level = gain;
        for (size_t i = 0; i < out.size(); ++i)
        {
            const float t = float(i) / c_Rate;
            const float attack = std::min(1.0f, t / 0.002f);
            out[i] += level * attack * Sin(c_TwoPi * _Frequency * ratio * t);
            level *= decay;
        }
    }
    return out;
}

// A body hit: a falling low tone under a short burst of dull noise.
Buffer Thud(float _From, float _To, float _Length, float _Noise, uint32_t _Seed)
{
    Buffer out = Silence(_Length);
    Noise noise(_Seed);
    LowPass dull(900.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i)
    {
        const float t = float(i) / c_Rate;
        const float frequency = _To + (_From - _To) * std::exp(-t / (_Length * 0.25f));
        phase += c_TwoPi * frequency / c_Rate;
        out[i] = Sin(phase) * Pluck(t, 0.003f, _Length) + _Noise * dull.Run(noise.Next()) * Pluck(t, 0.001f, 0.05f) * 3.0f;
    }
    return out;
}

// Many distant voices: noise through a few drifting vowel formants, swelling and ebbing on their own.
// With a _Period, every drift and swell repeats exactly over it (its rates are rounded to whole cycles
// per period), so a loop of that length comes back to where it started.
Buffer Murmur(float _Length, float _Brightness, uint32_t _Seed, float _Period = 0.0f)
{
    const auto rate = [_Period](float _Hertz) { return _Period > 0.0f ? std::max(1.0f, std::round(_Hertz * _Period)) / _Period : _Hertz; };
    Buffer out = Silence(_Length);
    Noise noise(_Seed);
    constexpr std::array<float, 4> formants{420.0f, 800.0f, 1300.0f, 2400.0f};
    std::array<BandPass, 4> bands;
    LowPass body(3000.0f * _Brightness);
    std::array<float, 4> swells{};
    for (size_t i = 0; i < out.size(); ++i)
    {
        const float t = float(i) / c_Rate;
        const float white = noise.Next();
        float value = 0.0f;
        for (size_t b = 0; b < bands.size(); ++b)
        {
            // The voices drift slowly: retuned every 64 samples (1.5 ms), which no ear follows.
            if (i % 64 == 0)
            {
                bands[b].Tune(formants[b] * (1.0f + 0.08f * Sin(c_TwoPi * rate(0.3f + 0.17f * float(b)) * t + float(b))), 4.0f);
                swells[b] = (0.6f + 0.4f * Sin(c_TwoPi * rate(0.21f + 0.13f * float(b)) * t + 1.7f * float(b))) / float(b + 1);
            }
            value += bands[b].Run(white) * swells[b];
        }
        out[i] = body.Run(value);
    }
    return out;
}

// [SECTION] The game's sounds

Buffer CrowdLoop()
{
    // Made longer than the loop and folded: the tail fades into the head, so the seam is not heard.
    // The murmur's swells repeat over the loop, so both sides of the fold are at the same point of
    // them, and the fade keeps the power (the two noises are unrelated): no dip, no bump at the seam.
    constexpr float c_Loop = 6.0f;
    constexpr float c_Fold = 0.5f;
    const Buffer raw = Murmur(c_Loop + c_Fold, 0.8f, 11u, c_Loop);
    Buffer out(size_t(c_Loop * c_Rate));
    const size_t fold = size_t(c_Fold * c_Rate);
    for (size_t i = 0; i < out.size(); ++i)
    {
        out[i] = raw[i];
        if (i < fold)
        {
            const float mix = float(i) / float(fold);
            out[i] = raw[i] * std::sqrt(mix) + raw[out.size() + i] * std::sqrt(1.0f - mix);
        }
    }
    return out;
}

Buffer Cheer()
{
    constexpr float c_Length = 2.4f;
    Buffer out = Murmur(c_Length, 1.6f, 23u);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] *= Gate(float(i) / c_Rate, c_Length, 0.01f, 1.6f);
    // Voices rising in a "whoo" above the roar.
    Noise noise(29u);
    for (int voice = 0; voice < 4; ++voice)
    {
        const float base = 260.0f + 90.0f * float(voice) + 20.0f * noise.Next();
        const float start = 0.06f * float(voice);
        Buffer whoo = Silence(1.3f);
        float phase = 0.0f;
        for (size_t i = 0; i < whoo.size(); ++i)
        {
            const float t = float(i) / c_Rate;
            phase += c_TwoPi * base * (1.0f + 0.5f * std::min(1.0f, t / 0.4f) + 0.01f * Sin(c_TwoPi * 6.0f * t)) / c_Rate;
            whoo[i] = (Sin(phase) + 0.3f * Sin(2.0f * phase)) * Gate(t, 1.3f, 0.2f, 0.7f);
        }
        MixInto(out, whoo, start, 0.1f);
    }
    return out;
}

// The home crowd let down: the murmur swells and sinks, and voices fall in a long "ohh".
Buffer Groan()
{
    constexpr float c_Length = 2.0f;
    Buffer out = Murmur(c_Length, 0.55f, 89u);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] *= 0.7f * Gate(float(i) / c_Rate, c_Length, 0.01f, 1.2f);
    Noise noise(97u);
    for (int voice = 0; voice < 5; ++voice)
    {
        const float base = 210.0f + 45.0f * float(voice) + 15.0f * noise.Next();
        Buffer ohh = Silence(1.6f);
        float phase = 0.0f;
        for (size_t i = 0; i < ohh.size(); ++i)
        {
            const float t = float(i) / c_Rate;
            phase += c_TwoPi * base * (1.0f - 0.35f * std::min(1.0f, t / 1.2f) + 0.012f * Sin(c_TwoPi * 5.0f * t)) / c_Rate;
            ohh[i] = (Sin(phase) + 0.45f * Sin(2.0f * phase) + 0.2f * Sin(3.0f * phase)) * Gate(t, 1.6f, 0.12f, 0.8f);
        }
        MixInto(out, ohh, 0.05f * float(voice), 0.09f);
    }
    return out;
}

// A pea whistle: a high tone warbled by the pea, with the breath around it.
Buffer Whistle(float _Length, uint32_t _Seed)
{
    Buffer out = Silence(_Length);
    Noise noise(_Seed);
    BandPass breath;
    breath.Tune(2900.0f, 6.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i)
    {
        const float t = float(i) / c_Rate;
        const float trill = Sin(c_TwoPi * 28.0f * t);
        phase += c_TwoPi * 2900.0f * (1.0f + 0.025f * trill) / c_Rate;
        const float tone = Sin(phase) + 0.2f * Sin(2.0f * phase);
        out[i] = (tone * (0.75f + 0.25f * trill) + 2.0f * breath.Run(noise.Next())) * Gate(t, _Length, 0.02f, 0.08f);
    }
    return out;
}

Buffer Whoosh()
{
    constexpr float c_Length = 0.38f;
    Buffer out = Silence(c_Length);
    Noise noise(41u);
    BandPass band;
    for (size_t i = 0; i < out.size(); ++i)
    {
        const float t = float(i) / c_Rate;
        const float x = t / c_Length;
        // Quick to come, slow to go: the air rushes past, then trails away.
        const float shape = Sin(3.14159f * std::sqrt(x));
        band.Tune(500.0f + 2600.0f * shape, 2.0f);
        const float envelope = shape * shape;
        out[i] = band.Run(noise.Next()) * envelope;
    }
    return out;
}

Buffer Catch()
{
    Buffer out = Thud(320.0f, 200.0f, 0.14f, 0.0f, 51u);
    Noise noise(53u);
    for (size_t i = 0; i < size_t(0.006f * c_Rate); ++i)
        out[i] += 0.6f * noise.Next() * (1.0f - float(i) / (0.006f * c_Rate));
    return out;
}

Buffer Drop()
{
    Buffer out = Thud(180.0f, 110.0f, 0.16f, 0.3f, 61u);
    MixInto(out, Thud(200.0f, 120.0f, 0.12f, 0.3f, 67u), 0.24f, 0.45f);
    MixInto(out, Thud(210.0f, 130.0f, 0.08f, 0.3f, 71u), 0.38f, 0.2f);
    return out;
}

Buffer Beep(float _Frequency, float _Length)
{
    Buffer out = Silence(_Length);
    for (size_t i = 0; i < out.size(); ++i)
    {
        const float t = float(i) / c_Rate;
        out[i] = (Sin(c_TwoPi * _Frequency * t) + 0.25f * Sin(c_TwoPi * 2.0f * _Frequency * t)) * Pluck(t, 0.002f, _Length);
    }
    return out;
}

Buffer Click()
{
    Buffer out = Beep(1800.0f, 0.03f);
    Noise noise(81u);
    for (size_t i = 0; i < size_t(0.003f * c_Rate); ++i)
        out[i] += 0.5f * noise.Next();
    return out;
}

Buffer Notes(const std::vector<std::pair<float, float>>& _Notes, float _Step, float _Brightness)
{
    Buffer out;
    float at = 0.0f;
    for (const auto& [frequency, length] : _Notes)
    {
        MixInto(out, Horn(frequency, length, _Brightness), at);
        at += _Step;
    }
    return out;
}

Buffer RankUp() { return Notes({{523.3f, 0.14f}, {659.3f, 0.14f}, {784.0f, 0.14f}, {1046.5f, 0.6f}}, 0.12f, 0.7f); }

Buffer Unlock()
{
    Buffer out = Bell(1318.5f, 0.9f);
    MixInto(out, Bell(1760.0f, 1.0f), 0.11f);
    MixInto(out, Bell(2637.0f, 0.7f), 0.22f, 0.5f);
    return out;
}

Buffer Win()
{
    Buffer out = Notes({{392.0f, 0.16f}, {523.3f, 0.16f}, {659.3f, 0.16f}}, 0.14f, 0.75f);
    // The final chord.
    for (float frequency : {523.3f, 659.3f, 784.0f, 1046.5f})
        MixInto(out, Horn(frequency, 0.8f, 0.75f), 0.42f, 0.6f);
    return out;
}

Buffer Loss() { return Notes({{392.0f, 0.32f}, {370.0f, 0.32f}, {349.2f, 0.32f}, {329.6f, 0.9f}}, 0.3f, 0.45f); }

// Possession: a bright rising pair for the ball won, a dull falling pair with a thud for the ball lost.
Buffer BallWon()
{
    Buffer out = Notes({{880.0f, 0.09f}, {1318.5f, 0.22f}}, 0.07f, 0.9f);
    MixInto(out, Bell(1760.0f, 0.3f), 0.07f, 0.4f);
    return out;
}

Buffer BallLost()
{
    Buffer out = Notes({{329.6f, 0.14f}, {220.0f, 0.34f}}, 0.12f, 0.35f);
    MixInto(out, Thud(140.0f, 70.0f, 0.2f, 0.4f, 101u), 0.0f, 0.7f);
    return out;
}

struct Recipe
{
    SoundCue m_Cue;
    std::function<Buffer()> m_Make;
    float m_PeakDbfs; // loudest sample after levelling: the voices that may sound together stay in headroom
};

float Dbfs(float _Linear) { return _Linear > 0.0f ? 20.0f * std::log10(_Linear) : -200.0f; }
} // namespace

const char* SoundBank::Name(SoundCue _Cue)
{
    switch (_Cue)
    {
    case SoundCue::Crowd: return "Crowd";
    case SoundCue::Cheer: return "Cheer";
    case SoundCue::Groan: return "Groan";
    case SoundCue::WhistleShort: return "WhistleShort";
    case SoundCue::WhistleLong: return "WhistleLong";
    case SoundCue::TackleLight: return "TackleLight";
    case SoundCue::TackleLight2: return "TackleLight2";
    case SoundCue::TackleLight3: return "TackleLight3";
    case SoundCue::TackleHeavy: return "TackleHeavy";
    case SoundCue::TackleHeavy2: return "TackleHeavy2";
    case SoundCue::TackleHeavy3: return "TackleHeavy3";
    case SoundCue::Whoosh: return "Whoosh";
    case SoundCue::Catch: return "Catch";
    case SoundCue::Drop: return "Drop";
    case SoundCue::Tick: return "Tick";
    case SoundCue::TickLast: return "TickLast";
    case SoundCue::Click: return "Click";
    case SoundCue::RankUp: return "RankUp";
    case SoundCue::Unlock: return "Unlock";
    case SoundCue::Win: return "Win";
    case SoundCue::Loss: return "Loss";
    case SoundCue::BallWon: return "BallWon";
    case SoundCue::BallLost: return "BallLost";
    case SoundCue::Count: break;
    }
    return "";
}

std::vector<SynthesisedSound> SoundBank::Synthesise()
{
    const std::vector<Recipe> recipes{
        {SoundCue::Crowd, CrowdLoop, -12.0f},
        {SoundCue::Cheer, Cheer, -6.0f},
        {SoundCue::Groan, Groan, -6.0f},
        {SoundCue::WhistleShort, [] { return Whistle(0.4f, 31u); }, -9.0f},
        {SoundCue::WhistleLong, [] { return Whistle(1.2f, 37u); }, -9.0f},
        {SoundCue::TackleLight, [] { return Thud(170.0f, 90.0f, 0.18f, 0.5f, 43u); }, -12.0f},
        {SoundCue::TackleLight2, [] { return Thud(195.0f, 105.0f, 0.16f, 0.6f, 44u); }, -12.0f},
        {SoundCue::TackleLight3, [] { return Thud(150.0f, 80.0f, 0.2f, 0.45f, 45u); }, -12.0f},
        {SoundCue::TackleHeavy, [] { return Thud(120.0f, 45.0f, 0.32f, 0.8f, 47u); }, -8.0f},
        {SoundCue::TackleHeavy2, [] { return Thud(135.0f, 55.0f, 0.28f, 0.9f, 48u); }, -8.0f},
        {SoundCue::TackleHeavy3, [] { return Thud(105.0f, 40.0f, 0.36f, 0.7f, 49u); }, -8.0f},
        {SoundCue::Whoosh, Whoosh, -12.0f},
        {SoundCue::Catch, Catch, -12.0f},
        {SoundCue::Drop, Drop, -9.0f},
        {SoundCue::Tick, [] { return Beep(1250.0f, 0.07f); }, -12.0f},
        {SoundCue::TickLast, [] { return Beep(1660.0f, 0.25f); }, -10.0f},
        {SoundCue::Click, Click, -14.0f},
        {SoundCue::RankUp, RankUp, -12.0f},
        {SoundCue::Unlock, Unlock, -10.0f},
        {SoundCue::Win, Win, -10.0f},
        {SoundCue::Loss, Loss, -12.0f},
        {SoundCue::BallWon, BallWon, -11.0f},
        {SoundCue::BallLost, BallLost, -10.0f},
    };
    // The recipes share nothing, so each is made on its own thread: start-up waits for the longest
    // one, not for all of them in a row. The result does not depend on the threads.
    std::vector<std::future<SynthesisedSound>> making;
    making.reserve(recipes.size());
    for (const Recipe& recipe : recipes)
        making.push_back(std::async(std::launch::async, [&recipe] {
            SynthesisedSound sound{recipe.m_Cue, Name(recipe.m_Cue), recipe.m_Make()};
            NormalisePeak(sound.m_Samples, recipe.m_PeakDbfs);
            float peak = 0.0f;
            double energy = 0.0;
            for (float sample : sound.m_Samples)
            {
                peak = std::max(peak, std::abs(sample));
                energy += double(sample) * sample;
            }
            sound.m_PeakDbfs = Dbfs(peak);
            sound.m_RmsDbfs = Dbfs(float(std::sqrt(energy / double(std::max<size_t>(sound.m_Samples.size(), 1)))));
            return sound;
        }));
    std::vector<SynthesisedSound> sounds;
    sounds.reserve(recipes.size());
    for (std::future<SynthesisedSound>& sound : making)
        sounds.push_back(sound.get());
    return sounds;
}
} // namespace Sidestep
