#pragma once
// Sound output as one engine system, on SDL_mixer. The game hands it finished sounds (mono float
// samples at c_SampleRate, made by the game itself) and plays them by id: one-shots on free voices,
// loops on voices of their own whose volume follows the play.
//
// Every mixer call the game makes is queued and carried out on the audio thread between two mixed
// buffers, so the game thread never waits on the audio lock. In lockstep (tests) the audio stream
// also keeps pace with the game's real-time clock, both ways: a buffer is mixed only once the game
// has reached its start, and a frame ends only once the stream has passed the frame's time. A sound
// the game asks for at time t then starts in the buffer that holds t, whatever the machine's speed,
// which is what lets a test find each sound where its event happened. A lockstep stream is written
// by the system itself, buffer by buffer as it is mixed and counted: SDL's disk driver also writes the
// silence of its start-up (before the mixer runs, for as long as the machine takes), which would
// shift the file against the play log by a load-dependent amount.
//
// Headless runs and `sim` make no AudioSystem at all: no device is opened and nothing is heard.

#include "platform/engine/EngineSystem.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Sidestep
{
struct AudioOptions
{
    std::string m_Driver;    // SDL's audio driver; empty: SDL's choice ("disk" and "dummy" need no device)
    std::string m_DiskFile;  // with the "disk" driver: where the mixed stream goes (raw 16-bit stereo;
                             // in lockstep its frame n is the play log's frame n)
    bool m_Lockstep = false; // keep the stream in step with the game's real-time clock (tests)
};

class AudioSystem final : public EngineSystem
{
public:
    static constexpr int c_SampleRate = 44100;
    static constexpr int c_Channels = 2;
    static constexpr int c_BufferFrames = 512;
    static constexpr int c_Voices = 24;
    static constexpr int c_LoopVoices = 2; // reserved for loops; one-shots never take them

    struct Played
    {
        std::string m_Name;
        int64_t m_Frame = 0; // stream position (in sample frames) where the sound started
    };

    // Nullptr and a one-line reason in _Error when no audio device can be opened.
    static std::unique_ptr<AudioSystem> Create(const AudioOptions& _Options, std::string& _Error);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Takes a mono sound in [-1, 1]; returns its id. Sounds stay for the system's lifetime.
    int AddSound(const std::string& _Name, const std::vector<float>& _Mono);
    int FindSound(const std::string& _Name) const;
    int SoundCount() const { return static_cast<int>(m_Sounds.size()); }

    // _Volume in [0, 1]. A one-shot finding no free voice is dropped: a crowded moment loses its
    // quietest detail rather than cutting a sound that plays.
    void Play(int _Sound, float _Volume);
    // Loops _Sound on loop voice _Loop (0 .. c_LoopVoices-1), replacing what it played.
    void StartLoop(int _Loop, int _Sound, float _Volume);
    void SetLoopVolume(int _Loop, float _Volume);
    void StopAll();

    // Muted, the stream carries silence; nothing else changes.
    void SetMuted(bool _Muted);
    bool IsMuted() const { return m_Muted; }
    // Paused voices hold their place and go on when resumed (the game's pause).
    void SetPaused(bool _Paused);

    // What started, and where in the stream (tests); the stream position so far.
    std::vector<Played> PlayLog() const;
    int64_t FramesMixed() const { return m_FramesMixed.load(); }

    // Follows the engine's pause: voices hold while the game waits.
    void BeginFrame() override;
    void EndFrame() override;

private:
    struct Sound;
    struct Command
    {
        enum class Kind
        {
            Play,
            StartLoop,
            LoopVolume,
            StopAll,
            Master,
            Pause,
            Resume,
        };
        Kind m_Kind;
        int m_Sound = -1;
        int m_Voice = -1;
        float m_Volume = 0.0f;
        int64_t m_Frame = 0; // the game's real time when asked, in frames
    };

    explicit AudioSystem(const AudioOptions& _Options);
    static void PostMix(void* _Self, uint8_t* _Stream, int _Length);
    void OnBufferMixed(const uint8_t* _Stream, int _Frames);
    void Apply(const Command& _Command);
    void Push(Command _Command);
    int64_t GameFrame() const;

    AudioOptions m_Options;
    std::vector<std::unique_ptr<Sound>> m_Sounds;
    bool m_Muted = false;
    bool m_VoicesPaused = false;
    bool m_Open = false;
    bool m_SubsystemStarted = false;
    std::FILE* m_StreamFile = nullptr; // lockstep: the stream as mixed, written on the audio thread

    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<Command> m_Queue;
    std::vector<Played> m_Log;
    int64_t m_GameFrame = 0;     // lockstep: how far the game has come, in frames
    bool m_Closing = false;
    bool m_LockstepBroken = false;
    std::atomic<int64_t> m_FramesMixed{0};
};
} // namespace Sidestep
