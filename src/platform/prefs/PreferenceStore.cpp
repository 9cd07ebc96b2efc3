#include "platform/prefs/PreferenceStore.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/prefs/DirectoryLock.h"
#include "platform/prefs/PreferenceFile.h"
#include "platform/prefs/PreferenceFlusher.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

namespace Sidestep
{
namespace
{
constexpr const char* c_FileName = "preferences.json";

struct StoreState
{
    std::mutex m_Lock;
    PreferenceFile::Values m_Values;
    std::string m_FilePath; // empty: in memory only
    bool m_LastWriteFailed = false;
    std::string m_WriteError; // why the last write failed; empty once one works again
    bool m_Deferred = false; // writes wait for Flush (once a frame in the running game)
    bool m_Dirty = false;
    bool m_FrameFlushesHeld = false;
    // Values to make when they are read or written (SetLater); a key is here or in m_Values.
    std::map<std::string, std::function<std::string()>> m_Later;
    std::function<void()> m_OnWritten;
    long long m_Replacements = 0;
};

// Never destroyed: owners of values made later (the save record) settle them from their own
// destructors, which may run after this file's statics are gone.
StoreState& State()
{
    static StoreState* s_State = new StoreState;
    return *s_State;
}

void StoreRepaired(StoreState& _State, std::string _Key, std::string _Value)
{
    // The file is JSON, which holds only UTF-8. Repairing here keeps memory and file equal, so a
    // value reads the same before and after a restart.
    if (!PreferenceFile::MakeValidUtf8(_Key))
        Log::Warning("Preference store: a key is not valid UTF-8; its invalid bytes are stored as U+FFFD");
    if (!PreferenceFile::MakeValidUtf8(_Value))
        Log::Warning("Preference store: the value of \"" + _Key + "\" is not valid UTF-8; its invalid bytes are stored as U+FFFD");
    _State.m_Values[std::move(_Key)] = std::move(_Value);
}

// Called with the lock held: the maker only encodes what its owner holds and never uses the store.
void SettleLocked(StoreState& _State, const std::string& _Key)
{
    auto found = _State.m_Later.find(_Key);
    if (found == _State.m_Later.end())
        return;
    std::function<std::string()> make = std::move(found->second);
    _State.m_Later.erase(found);
    StoreRepaired(_State, _Key, make ? make() : std::string());
}

void SettleAllLocked(StoreState& _State)
{
    while (!_State.m_Later.empty())
    {
        const std::string key = _State.m_Later.begin()->first; // a copy: settling erases the entry
        SettleLocked(_State, key);
    }
}

// Called with the lock held. A failed write keeps the value in memory; the log says so once, and
// once more when writing works again, so a full disk does not flood it. True when the store is now on
// the disk (or lives in memory): the written listener is then due, once the lock is released.
bool WriteNowLocked(StoreState& _State)
{
    _State.m_Dirty = false;
    if (_State.m_FilePath.empty())
        return true;
    SettleAllLocked(_State);
    std::string error;
    if (PreferenceFile::WriteAtomically(_State.m_FilePath, PreferenceFile::Serialize(_State.m_Values), error))
    {
        ++_State.m_Replacements;
        if (_State.m_LastWriteFailed)
            Log::Warning("Preference store: " + _State.m_FilePath + " is written again");
        _State.m_LastWriteFailed = false;
        _State.m_WriteError.clear();
        return true;
    }
    if (!_State.m_LastWriteFailed)
        Log::Warning("Preference store: the change is kept in memory only, " + error);
    _State.m_LastWriteFailed = true;
    _State.m_WriteError = error;
    return false;
}

bool WriteLocked(StoreState& _State)
{
    if (!_State.m_Deferred)
        return WriteNowLocked(_State);
    _State.m_Dirty = true;
    return false;
}

// Without the lock: the listener may use the store.
void NotifyWritten(bool _Written)
{
    if (!_Written)
        return;
    std::function<void()> listener;
    {
        StoreState& state = State();
        std::lock_guard<std::mutex> lock(state.m_Lock);
        listener = state.m_OnWritten;
    }
    if (listener)
        listener();
}

// Probes by creating a file: access(W_OK) says nothing about read-only mounts or full quotas.
bool CanCreateFilesIn(const std::string& _Directory, std::string& _Error)
{
    std::string probe = (std::filesystem::path(_Directory) / ".sidestep-probe-XXXXXX").string();
    int fd = ::mkstemp(probe.data());
    if (fd < 0)
    {
        _Error = "cannot write in the data directory " + _Directory + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}
// Writes what the current store still owes its file, then leaves an empty store in memory.
void CloseLocked(StoreState& _State)
{
    if (_State.m_Dirty)
        WriteNowLocked(_State);
    _State.m_Later.clear();
    _State.m_Values.clear();
    _State.m_FrameFlushesHeld = false;
    _State.m_FilePath.clear();
    _State.m_LastWriteFailed = false;
    _State.m_WriteError.clear();
}
} // namespace

bool PreferenceStore::Open(const std::string& _Directory, std::string& _Error)
{
    StoreState& state = State();
    std::lock_guard<std::mutex> lock(state.m_Lock);
    CloseLocked(state);

    if (_Directory.empty())
    {
        _Error = "no data directory given";
        return false;
    }
    std::error_code error;
    std::filesystem::path directory(_Directory);
    if (std::filesystem::exists(directory, error) && !std::filesystem::is_directory(directory, error))
    {
        _Error = "the data directory " + _Directory + " is not a directory";
        return false;
    }
    std::filesystem::create_directories(directory, error);
    if (error)
    {
        _Error = "cannot create the data directory " + _Directory + ": " + error.message();
        return false;
    }
    if (!CanCreateFilesIn(_Directory, _Error) || !DirectoryLock::Acquire(_Directory, _Error))
        return false;

    std::string path = (directory / c_FileName).string();
    PreferenceFile::RemoveStaleTemps(path);
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found)
    {
        std::string text, reason;
        bool readable = PreferenceFile::ReadWhole(path, text, reason) && PreferenceFile::Parse(text, state.m_Values, reason);
        if (!readable)
        {
            std::string moveError;
            std::string aside = PreferenceFile::KeepAside(path, "unreadable", moveError);
            if (aside.empty())
            {
                // Writing now would destroy the only copy of what the user had.
                _Error = "the preference file " + path + " cannot be read (" + reason + ") and " + moveError;
                return false;
            }
            Log::Warning("Preference store: " + path + " cannot be read (" + reason + "); kept it as " + aside +
                         " and started with an empty store");
        }
    }
    state.m_FilePath = path;
    return true;
}

void PreferenceStore::OpenInMemory()
{
    StoreState& state = State();
    std::lock_guard<std::mutex> lock(state.m_Lock);
    CloseLocked(state);
    DirectoryLock::Release();
}

// Tries XDG_DATA_HOME, then HOME, then the user's passwd entry, and finally a directory relative
// to the working directory. With XDG_DATA_HOME set to "data" and HOME to "/home/player", the
// result is "/home/player/.local/share/sidestep".
std::string PreferenceStore::DefaultDirectory()
{
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return (std::filesystem::path(dataHome) / "sidestep").string();
    const char* home = std::getenv("HOME");
    if (!home || home[0] == '\0')
        if (const passwd* entry = ::getpwuid(::getuid()))
            home = entry->pw_dir;
    if (!home || home[0] == '\0')
        return "sidestep-data";
    return (std::filesystem::path(home) / ".local" / "share" / "sidestep").string();
}

std::string PreferenceStore::FilePath()
{
    StoreState& state = State();
    std::lock_guard<std::mutex> lock(state.m_Lock);
    return state.m_FilePath;
}

bool PreferenceStore::HasKey(const std::string& _Key)
{
    StoreState& state = State();
    std::lock_guard<std::mutex> lock(state.m_Lock);
    return state.m_Values.count(_Key) != 0 || state.m_Later.count(_Key) != 0;
}

std::string PreferenceStore::GetString(const std::string& _Key, const std::string& _Default)
{
    StoreState& state = State();
    std::lock_guard<std::mutex> lock(state.m_Lock);
    SettleLocked(state, _Key);
    auto found = state.m_Values.find(_Key);
    return found == state.m_Values.end() ? _Default : found->second;
}

void PreferenceStore::SetString(const std::string& _Key, const std::string& _Value)
{
    StoreState& state = State();
    bool written = false;
    {
        std::lock_guard<std::mutex> lock(state.m_Lock);
        state.m_Later.erase(_Key);
        StoreRepaired(state, _Key, _Value);
        written = WriteLocked(state);
    }
    NotifyWritten(written);
}

void PreferenceStore::SetLater(const std::string& _Key, std::function<std::string()> _Make, bool _Changed)
{
    StoreState& state = State();
    bool written = false;
    {
        std::lock_guard<std::mutex> lock(state.m_Lock);
        state.m_Later[_Key] = std::move(_Make);
        if (_Changed)
            written = WriteLocked(state);
    }
    NotifyWritten(written);
}

void PreferenceStore::Settle(const std::string& _Key)
{
    StoreState& state = State();
    std::lock_guard<std::mutex> lock(state.m_Lock);
    SettleLocked(state, _Key);
}

void PreferenceStore::DeleteKey(const std::string& _Key)
{
    StoreState& state = State();
    bool written = false;
    {
        std::lock_guard<std::mutex> lock(state.m_Lock);
        const bool later = state.m_Later.erase(_Key) != 0;
        if (state.m_Values.erase(_Key) != 0 || later)
            written = WriteLocked(state);
    }
    NotifyWritten(written);
}

void PreferenceStore::DeleteAll()
{
    StoreState& state = State();
    bool written = false;
    {
        std::lock_guard<std::mutex> lock(state.m_Lock);
        state.m_Later.clear();
        state.m_Values.clear();
        written = WriteLocked(state);
    }
    NotifyWritten(written);
}
void PreferenceStore::SetDeferredWrites(bool _Deferred)
{
    StoreState& state = State();
    bool written = false;
    {
        std::lock_guard<std::mutex> lock(state.m_Lock);
        state.m_Deferred = _Deferred;
        if (!_Deferred && state.m_Dirty)
            written = WriteNowLocked(state);
    }
    NotifyWritten(written);
}

void PreferenceStore::Flush(bool _Retry)
{
    StoreState& state = State();
    bool written = false;
    {
        std::lock_guard<std::mutex> lock(state.m_Lock);
        if (state.m_Dirty || (_Retry && state.m_LastWriteFailed))
            written = WriteNowLocked(state);
    }
    NotifyWritten(written);
}

void PreferenceStore::HoldFrameFlushes(bool _Held)
{
    StoreState& state = State();
    std::lock_guard<std::mutex> lock(state.m_Lock);
    state.m_FrameFlushesHeld = _Held;
}

bool PreferenceStore::FrameFlushesHeld()
{
    StoreState& state = State();
    std::lock_guard<std::mutex> lock(state.m_Lock);
    return state.m_FrameFlushesHeld;
}

void PreferenceStore::SetOnWritten(std::function<void()> _Listener)
{
    StoreState& state = State();
    std::lock_guard<std::mutex> lock(state.m_Lock);
    state.m_OnWritten = std::move(_Listener);
}

long long PreferenceStore::FileReplacements()
{
    StoreState& state = State();
    std::lock_guard<std::mutex> lock(state.m_Lock);
    return state.m_Replacements;
}

std::string PreferenceStore::WriteError()
{
    StoreState& state = State();
    std::lock_guard<std::mutex> lock(state.m_Lock);
    return state.m_WriteError;
}

bool PreferenceStore::HasPendingWrites()
{
    StoreState& state = State();
    std::lock_guard<std::mutex> lock(state.m_Lock);
    return state.m_Dirty;
}

PreferenceFlusher::~PreferenceFlusher() { PreferenceStore::Flush(); }

void PreferenceFlusher::EndFrame()
{
    // A store that failed to write tries again at every change, held or not: the player is told
    // progress is not saved until a write works.
    if (!PreferenceStore::FrameFlushesHeld() || !PreferenceStore::WriteError().empty() ||
        (Engine::HasCurrent() && Engine::Current().IsPaused()))
        PreferenceStore::Flush();
}
} // namespace Sidestep
