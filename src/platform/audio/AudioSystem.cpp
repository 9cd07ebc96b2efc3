#include "platform/audio/AudioSystem.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Sidestep
{
namespace
{
// How long either side of the lockstep waits for the other before it lets go: a stalled game (a
// debugger, a test that stops calling frames) must not hang the audio thread or the other way round.
constexpr auto c_LockstepPatience = std::chrono::seconds(10);

int MixerVolume(float _Volume) { return static_cast<int>(std::lround(std::clamp(_Volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// While SDL looks for a device, the sound libraries under it (ALSA above all) print their own
// complaints straight to the process's stderr, a dozen lines for a machine without a sound card.
// The game says what matters in one line of its own, so their chatter goes to the log instead.
// Nothing else may write to stderr meanwhile: it runs once at start-up, before the first frame.
class QuietStderr
{
public:
    QuietStderr()
    {
#if defined(__unix__)
        std::fflush(stderr);
        m_Saved = dup(STDERR_FILENO);
        m_Capture = std::tmpfile();
        if (m_Saved < 0 || !m_Capture || dup2(fileno(m_Capture), STDERR_FILENO) < 0)
            Restore();
#endif
    }
    ~QuietStderr() { Restore(); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

    // Puts stderr back and hands over what was written meanwhile.
    std::string Restore()
    {
        std::string text;
#if defined(__unix__)
        std::fflush(stderr);
        if (m_Saved >= 0)
        {
            dup2(m_Saved, STDERR_FILENO);
            close(m_Saved);
            m_Saved = -1;
        }
        if (m_Capture)
        {
            std::rewind(m_Capture);
            char buffer[512];
            size_t read = 0;
            while ((read = std::fread(buffer, 1, sizeof buffer, m_Capture)) > 0 && text.size() < 16384)
                text.append(buffer, read);
            std::fclose(m_Capture);
            m_Capture = nullptr;
        }
#endif
        return text;
    }

private:
#if defined(__unix__)
    int m_Saved = -1;
    std::FILE* m_Capture = nullptr;
#endif
};

void LogLibraryChatter(const std::string& _Text)
{
    if (!_Text.empty())
        Log::Info("Audio libraries said: " + _Text);
}
} // namespace

struct AudioSystem::Sound
{
    std::string m_Name;
    std::vector<int16_t> m_Pcm; // interleaved stereo; the chunk points into it
    Mix_Chunk* m_Chunk = nullptr;
};

AudioSystem::AudioSystem(const AudioOptions& _Options) : m_Options(_Options) {}

std::unique_ptr<AudioSystem> AudioSystem::Create(const AudioOptions& _Options, std::string& _Error)
{
    std::unique_ptr<AudioSystem> audio(new AudioSystem(_Options));
    if (!_Options.m_Driver.empty())
        SDL_SetHint(SDL_HINT_AUDIODRIVER, _Options.m_Driver.c_str());
    if (_Options.m_Driver == "disk")
    {
        // SDL's disk driver reads its file and pace from the environment. In lockstep the game sets
        // the pace, so the driver must not sleep on its own.
        // In lockstep the system writes the stream itself (see the header), and SDL's file is thrown away.
        if (_Options.m_Lockstep)
        {
            audio->m_StreamFile = std::fopen(_Options.m_DiskFile.c_str(), "wb");
            if (!audio->m_StreamFile)
            {
                _Error = "Cannot write the audio stream to " + _Options.m_DiskFile;
                return nullptr;
            }
        }
        SDL_setenv("SDL_DISKAUDIOFILE", _Options.m_Lockstep ? "/dev/null" : _Options.m_DiskFile.c_str(), 1);
        SDL_setenv("SDL_DISKAUDIODELAY", _Options.m_Lockstep ? "0" : std::to_string(c_BufferFrames * 1000 / c_SampleRate).c_str(), 1);
    }
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        _Error = std::string("Cannot start the audio system: ") + SDL_GetError();
        LogLibraryChatter(quiet.Restore());
        return nullptr;
    }
    audio->m_SubsystemStarted = true;
    // No changes allowed: SDL converts to the device, so the stream is always 16-bit stereo at our rate.
    if (Mix_OpenAudioDevice(c_SampleRate, AUDIO_S16SYS, c_Channels, c_BufferFrames, nullptr, 0) != 0)
    {
        // SDL's message may run into the libraries' text; keep the reason to its first line.
        _Error = std::string("Cannot open the audio device: ") + Mix_GetError();
        _Error = _Error.substr(0, _Error.find('\n'));
        LogLibraryChatter(quiet.Restore());
        return nullptr;
    }
    LogLibraryChatter(quiet.Restore());
    audio->m_Open = true;
    Mix_AllocateChannels(c_Voices);
    Mix_ReserveChannels(c_LoopVoices);
    Mix_SetPostMix(&AudioSystem::PostMix, audio.get());
    Log::Info(std::string("Audio on ") + SDL_GetCurrentAudioDriver() + ", " + std::to_string(c_SampleRate) + " Hz");
    return audio;
}

AudioSystem::~AudioSystem()
{
    {
        std::lock_guard lock(m_Mutex);
        m_Closing = true;
    }
    m_Changed.notify_all();
    if (m_Open)
    {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (m_StreamFile)
        std::fclose(m_StreamFile);
    for (const std::unique_ptr<Sound>& sound : m_Sounds)
        if (sound->m_Chunk)
            Mix_FreeChunk(sound->m_Chunk);
    if (m_SubsystemStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioSystem::AddSound(const std::string& _Name, const std::vector<float>& _Mono)
{
    auto sound = std::make_unique<Sound>();
    sound->m_Name = _Name;
    sound->m_Pcm.resize(_Mono.size() * c_Channels);
    for (size_t i = 0; i < _Mono.size(); ++i)
    {
        const auto value = static_cast<int16_t>(std::lround(std::clamp(_Mono[i], -1.0f, 1.0f) * 32767.0f));
        sound->m_Pcm[i * 2] = value;
        sound->m_Pcm[i * 2 + 1] = value;
    }
    sound->m_Chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->m_Pcm.data()), static_cast<Uint32>(sound->m_Pcm.size() * sizeof(int16_t)));
    // The audio thread reads the list while it applies commands.
    std::lock_guard lock(m_Mutex);
    m_Sounds.push_back(std::move(sound));
    return static_cast<int>(m_Sounds.size()) - 1;
}

int AudioSystem::FindSound(const std::string& _Name) const
{
    std::lock_guard lock(m_Mutex);
    for (size_t i = 0; i < m_Sounds.size(); ++i)
        if (m_Sounds[i]->m_Name == _Name)
            return static_cast<int>(i);
    return -1;
}

int64_t AudioSystem::GameFrame() const { return static_cast<int64_t>(std::floor(double(Time::UnscaledTime()) * c_SampleRate)); }

void AudioSystem::Push(Command _Command)
{
    _Command.m_Frame = GameFrame();
    std::lock_guard lock(m_Mutex);
    m_Queue.push_back(_Command);
}

void AudioSystem::Play(int _Sound, float _Volume)
{
    if (_Sound < 0 || _Sound >= SoundCount())
        return;
    Push({Command::Kind::Play, _Sound, -1, _Volume});
}

void AudioSystem::StartLoop(int _Loop, int _Sound, float _Volume)
{
    if (_Loop < 0 || _Loop >= c_LoopVoices || _Sound < 0 || _Sound >= SoundCount())
        return;
    Push({Command::Kind::StartLoop, _Sound, _Loop, _Volume});
}

void AudioSystem::SetLoopVolume(int _Loop, float _Volume)
{
    if (_Loop < 0 || _Loop >= c_LoopVoices)
        return;
    Push({Command::Kind::LoopVolume, -1, _Loop, _Volume});
}

void AudioSystem::StopAll() { Push({Command::Kind::StopAll}); }

void AudioSystem::SetMuted(bool _Muted)
{
    m_Muted = _Muted;
    Push({Command::Kind::Master, -1, -1, _Muted ? 0.0f : 1.0f});
}

void AudioSystem::SetPaused(bool _Paused) { Push({_Paused ? Command::Kind::Pause : Command::Kind::Resume}); }

std::vector<AudioSystem::Played> AudioSystem::PlayLog() const
{
    std::lock_guard lock(m_Mutex);
    return m_Log;
}

void AudioSystem::PostMix(void* _Self, uint8_t* _Stream, int _Length)
{
    static_cast<AudioSystem*>(_Self)->OnBufferMixed(_Stream, _Length / int(c_Channels * sizeof(int16_t)));
}

// On the audio thread, between two buffers, with SDL's audio lock held (the mixer calls below take
// it again, which SDL allows on its own thread).
void AudioSystem::OnBufferMixed(const uint8_t* _Stream, int _Frames)
{
    // The buffer just mixed is the one counted before this call (m_FramesMixed): the capture and the
    // count advance together.
    if (m_StreamFile)
        std::fwrite(_Stream, sizeof(int16_t) * c_Channels, size_t(_Frames), m_StreamFile);
    std::unique_lock lock(m_Mutex);
    const int64_t next = m_FramesMixed.load() + _Frames;
    if (m_Options.m_Lockstep && !m_LockstepBroken)
    {
        if (!m_Changed.wait_for(lock, c_LockstepPatience, [&] { return m_Closing || m_GameFrame >= next; }))
            m_LockstepBroken = true;
    }
    // A command asked for at time t starts in the buffer that holds t (or the next one, when the
    // game's frame came in late): never more than one buffer early.
    std::vector<Command> later;
    for (const Command& command : m_Queue)
    {
        if (m_Options.m_Lockstep && !m_LockstepBroken && command.m_Frame >= next + _Frames)
            later.push_back(command);
        else
        {
            Apply(command);
            if (command.m_Kind == Command::Kind::Play || command.m_Kind == Command::Kind::StartLoop)
                m_Log.push_back({m_Sounds[size_t(command.m_Sound)]->m_Name, next});
        }
    }
    m_Queue = std::move(later);
    m_FramesMixed.store(next);
    lock.unlock();
    m_Changed.notify_all();
}

void AudioSystem::Apply(const Command& _Command)
{
    switch (_Command.m_Kind)
    {
    case Command::Kind::Play:
    {
        const int voice = Mix_PlayChannel(-1, m_Sounds[size_t(_Command.m_Sound)]->m_Chunk, 0);
        if (voice >= 0)
            Mix_Volume(voice, MixerVolume(_Command.m_Volume));
        break;
    }
    case Command::Kind::StartLoop:
        Mix_Volume(_Command.m_Voice, MixerVolume(_Command.m_Volume));
        Mix_PlayChannel(_Command.m_Voice, m_Sounds[size_t(_Command.m_Sound)]->m_Chunk, -1);
        break;
    case Command::Kind::LoopVolume: Mix_Volume(_Command.m_Voice, MixerVolume(_Command.m_Volume)); break;
    case Command::Kind::StopAll: Mix_HaltChannel(-1); break;
    case Command::Kind::Master: Mix_MasterVolume(MixerVolume(_Command.m_Volume)); break;
    case Command::Kind::Pause: Mix_Pause(-1); break;
    case Command::Kind::Resume: Mix_Resume(-1); break;
    }
}

void AudioSystem::BeginFrame()
{
    const bool paused = Engine::Current().IsPaused();
    if (paused == m_VoicesPaused)
        return;
    m_VoicesPaused = paused;
    SetPaused(paused);
}

void AudioSystem::EndFrame()
{
    if (!m_Options.m_Lockstep)
        return;
    const int64_t game = GameFrame();
    std::unique_lock lock(m_Mutex);
    m_GameFrame = game;
    m_Changed.notify_all();
    if (m_LockstepBroken)
        return;
    // Every command of this frame is placed once the stream has come within one buffer of it.
    if (!m_Changed.wait_for(lock, c_LockstepPatience, [&] { return m_Closing || m_FramesMixed.load() > game - c_BufferFrames; }))
    {
        m_LockstepBroken = true;
        Log::Warning("The audio stream fell out of step with the game; sounds go out as they come");
    }
}
} // namespace Sidestep
