#pragma once
// The preference store: one string per key, kept in one JSON file in the data directory.
// Every write replaces the file atomically (temp file in the same directory, fsync, rename, fsync of
// the directory), so a crash at any moment leaves the old or the new content, never a torn file.
// Before Open (and in tests that ask for it) the store lives in memory only. A write the disk refuses
// keeps the value in memory and logs once; keys and values that are not UTF-8 are repaired (U+FFFD)
// before they are kept, so memory and file always agree.

#include <functional>
#include <string>

namespace Sidestep
{
class PreferenceStore
{
public:
    // Opens (creating if needed) the store in _Directory. On failure returns false with a one-line
    // reason in _Error and leaves the store in memory. An unreadable store file is kept aside under a
    // new name and the store starts empty (one log line names both files).
    static bool Open(const std::string& _Directory, std::string& _Error);
    // A store in memory only, empty.
    static void OpenInMemory();
    // $XDG_DATA_HOME/sidestep, else ~/.local/share/sidestep.
    static std::string DefaultDirectory();
    // The store file's path; empty in memory.
    static std::string FilePath();

    static bool HasKey(const std::string& _Key);
    static std::string GetString(const std::string& _Key, const std::string& _Default = "");
    static void SetString(const std::string& _Key, const std::string& _Value);
    // A value made when it is needed: _Make runs once, the next time the key is read or the file is
    // written, and its text is kept (repaired like SetString's). A large value that changes many times
    // between writes is then encoded once per write, not once per change. _Changed false lets the
    // value ride along with the next write without asking for one. _Make must not use the store.
    static void SetLater(const std::string& _Key, std::function<std::string()> _Make, bool _Changed = true);
    // Makes a value set with SetLater now (its maker is about to go).
    static void Settle(const std::string& _Key);
    static void DeleteKey(const std::string& _Key);
    static void DeleteAll();

    // With deferred writes, changes collect in memory and Flush writes them all in one atomic
    // replacement. The running game flushes at the end of a frame with changes (PreferenceFlusher),
    // except while a match is played, and when it stops: a user's action or the end of a series costs
    // one file write, not one per value. A crash loses at most the changes not flushed yet (the match
    // in play) and still never leaves a torn file. Off by default.
    static void SetDeferredWrites(bool _Deferred);
    // _Retry: write even with nothing new when the last write failed (a caller that must know the
    // file holds everything, such as a purchase).
    static void Flush(bool _Retry = false);
    static bool HasPendingWrites();

    // While held, the end-of-frame flush waits (the steps of a match in play are not worth a write
    // each); Flush still writes, and so does the end-of-frame flush of a paused engine (the player
    // has left; the system may end the process) or of a store whose last write failed.
    static void HoldFrameFlushes(bool _Held);
    static bool FrameFlushesHeld();

    // Called after every write that put the store on the disk (or, in memory, after every flush).
    // Not called with the store locked: it may use the store. One listener; an empty one removes it.
    static void SetOnWritten(std::function<void()> _Listener);

    // How often the store has replaced its file since the process started (tests, benchmarks).
    static long long FileReplacements();

    // Why the file does not hold what is in memory: the reason of the last failed write, empty while
    // writes succeed (and in memory). Every later change tries again; the game shows the reason to
    // the player and headless runs report it at exit.
    static std::string WriteError();
};
} // namespace Sidestep
