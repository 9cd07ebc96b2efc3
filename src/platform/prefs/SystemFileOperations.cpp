/*
 * Implements the file operations with POSIX calls and chooses which implementation the process
 * uses. Current returns the installed object if there is one, otherwise a shared system instance.
 * The methods turn a failing call into false plus the errno text through Failed.
 */
#include "platform/prefs/SystemFileOperations.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Sidestep
{
namespace
{
std::unique_ptr<FileOperations>& Installed()
{
    static std::unique_ptr<FileOperations> s_Files;
    return s_Files;
}

// Must run directly after the failing call, since any later call may change errno. Returning false
// lets callers write "success || Failed(_Error)", where it runs only on failure.
bool Failed(std::string& _Error)
{
    _Error = std::strerror(errno);
    return false;
}
} // namespace

FileOperations& FileOperations::Current()
{
    static SystemFileOperations s_System;
    return Installed() ? *Installed() : static_cast<FileOperations&>(s_System);
}

// Destroys the previously installed object, so references from Current to it must no longer be in
// use.
void FileOperations::Install(std::unique_ptr<FileOperations> _Files) { Installed() = std::move(_Files); }

bool SystemFileOperations::CreateUnique(std::string& _Path, int& _Handle, std::string& _Error)
{
    _Handle = ::mkostemp(_Path.data(), O_CLOEXEC);
    return _Handle >= 0 || Failed(_Error);
}

bool SystemFileOperations::Write(int _Handle, std::string_view _Data, std::string& _Error)
{
    const char* data = _Data.data();
    size_t left = _Data.size();
    while (left > 0)
    {
        // write may accept only part: if 60 of 100 bytes go out, the next round sends the
        // remaining 40.
        ssize_t written = ::write(_Handle, data, left);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return Failed(_Error);
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

bool SystemFileOperations::Sync(int _Handle, std::string& _Error) { return ::fsync(_Handle) == 0 || Failed(_Error); }

bool SystemFileOperations::Close(int _Handle, std::string& _Error) { return ::close(_Handle) == 0 || Failed(_Error); }

bool SystemFileOperations::Rename(const std::string& _From, const std::string& _To, std::string& _Error)
{
    return ::rename(_From.c_str(), _To.c_str()) == 0 || Failed(_Error);
}

bool SystemFileOperations::SyncDirectory(const std::string& _Directory, std::string& _Error)
{
    int fd = ::open(_Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Failed(_Error);
    // The error text is taken before close, which could overwrite errno.
    const bool synced = ::fsync(fd) == 0 || Failed(_Error);
    ::close(fd);
    return synced;
}

void SystemFileOperations::Remove(const std::string& _Path) { ::unlink(_Path.c_str()); }
} // namespace Sidestep
