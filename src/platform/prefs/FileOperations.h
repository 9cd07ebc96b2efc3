#pragma once
// The few file operations the preference store needs to replace its file durably. The store reaches
// the disk only through these, so a test can stand in a file layer that fails or loses power.

#include <memory>
#include <string>
#include <string_view>

namespace Sidestep
{
class FileOperations
{
public:
    virtual ~FileOperations() = default;

    // Creates and opens a new file named after _Path, whose last six characters are "XXXXXX" and are
    // replaced by a unique suffix. On failure every method returns false with a reason in _Error.
    virtual bool CreateUnique(std::string& _Path, int& _Handle, std::string& _Error) = 0;
    virtual bool Write(int _Handle, std::string_view _Data, std::string& _Error) = 0;
    // Returns once the file's contents are on the storage.
    virtual bool Sync(int _Handle, std::string& _Error) = 0;
    virtual bool Close(int _Handle, std::string& _Error) = 0;
    // Replaces _To by _From in one step.
    virtual bool Rename(const std::string& _From, const std::string& _To, std::string& _Error) = 0;
    // Returns once the directory's entries (creations, renames) are on the storage.
    virtual bool SyncDirectory(const std::string& _Directory, std::string& _Error) = 0;
    virtual void Remove(const std::string& _Path) = 0;

    // The process's file layer: the system's unless a test installed another (nullptr restores it).
    static FileOperations& Current();
    static void Install(std::unique_ptr<FileOperations> _Files);
};
} // namespace Sidestep
