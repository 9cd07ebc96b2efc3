/*
 * Declares the stateless system implementation of the file operations: the handle that
 * CreateUnique hands out is a plain file descriptor, which the caller passes to Write and Sync and
 * must give back through Close, even after a failure.
 */
#pragma once
// FileOperations on the real file system (POSIX calls).

#include "platform/prefs/FileOperations.h"

namespace Sidestep
{
class SystemFileOperations final : public FileOperations
{
public:
    bool CreateUnique(std::string& _Path, int& _Handle, std::string& _Error) override;
    bool Write(int _Handle, std::string_view _Data, std::string& _Error) override;
    bool Sync(int _Handle, std::string& _Error) override;
    bool Close(int _Handle, std::string& _Error) override;
    bool Rename(const std::string& _From, const std::string& _To, std::string& _Error) override;
    bool SyncDirectory(const std::string& _Directory, std::string& _Error) override;
    void Remove(const std::string& _Path) override;
};
} // namespace Sidestep
