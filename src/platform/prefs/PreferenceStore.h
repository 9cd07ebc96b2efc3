#pragma once
// The preference store: one string per key, kept in one JSON file in the data directory.
// Every write replaces the file atomically (temp file in the same directory, fsync, rename, fsync of
// the directory), so a crash at any moment leaves the old or the new content, never a torn file.
// Before Open (and in tests that ask for it) the store lives in memory only. A write the disk refuses
// keeps the value in memory and logs once; keys and values that are not UTF-8 are repaired (U+FFFD)
// before they are kept, so memory and file always agree.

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
    static void DeleteKey(const std::string& _Key);
    static void DeleteAll();

    // With deferred writes, changes collect in memory and Flush writes them all in one atomic
    // replacement. The running game flushes once a frame (PreferenceFlusher) and when it stops, so a
    // match that changes many values costs one file write a frame, not one per value; a crash loses at
    // most the current frame's changes and still never leaves a torn file. Off by default.
    static void SetDeferredWrites(bool _Deferred);
    static void Flush();
    static bool HasPendingWrites();

    // Why the file does not hold what is in memory: the reason of the last failed write, empty while
    // writes succeed (and in memory). Every later change tries again; the game shows the reason to
    // the player and headless runs report it at exit.
    static std::string WriteError();
};
} // namespace Sidestep
