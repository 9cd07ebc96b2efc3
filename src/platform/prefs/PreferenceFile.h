#pragma once
// The on-disk form of the preference store: a JSON object of key -> string, replaced as a whole.
// Internal to the store; the fuzzer and the store's tests use it directly.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace Sidestep
{
class PreferenceFile
{
public:
    using Values = std::map<std::string, std::string>;

    // Reads the text of a store file. Anything but an object whose members are all strings fails
    // with a one-line reason and leaves _Values empty.
    static bool Parse(std::string_view _Text, Values& _Values, std::string& _Error);
    // Compact JSON of _Values. Keys and values must be valid UTF-8 (see MakeValidUtf8).
    static std::string Serialize(const Values& _Values);
    // Replaces bytes that are not UTF-8 with U+FFFD; returns false if it had to.
    static bool MakeValidUtf8(std::string& _Text);

    // Replaces _Path with _Contents so that a crash or a power loss at any moment leaves either the old
    // or the new file: a temp file in the same directory, fsync, rename over _Path, fsync of the
    // directory. Goes through FileOperations::Current().
    static bool WriteAtomically(const std::string& _Path, std::string_view _Contents, std::string& _Error);
    // Reads a whole regular file of at most c_MaxFileSize bytes. False (with a reason) if it cannot be
    // opened or read, is not a regular file (a FIFO, a device) or is larger; never blocks.
    static bool ReadWhole(const std::string& _Path, std::string& _Contents, std::string& _Error);
    // Moves _Path to the first free name "<_Path>.<_Tag>-N"; never replaces an existing file.
    // Returns the new path, or empty (with a reason) if it could not be moved.
    static std::string KeepAside(const std::string& _Path, const std::string& _Tag, std::string& _Error);
    // Removes temp files a crash left behind next to _Path.
    static void RemoveStaleTemps(const std::string& _Path);
    // Returns once the entry of the file at _Path (just created) is on the storage.
    static bool SyncParentDirectory(const std::string& _Path);

    static constexpr std::string_view c_TempInfix = ".tmp-";
    // A real store holds a few kilobytes; this only stops an endless or huge file.
    static constexpr size_t c_MaxFileSize = 16u << 20;
};
} // namespace Sidestep
