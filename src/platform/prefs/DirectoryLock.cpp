#include "platform/prefs/DirectoryLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Sidestep
{
namespace
{
// flock belongs to the open file: a second descriptor of the same directory in this process would be
// refused like another game, so the held one is kept and recognised by its device and inode.
struct HeldLock
{
    int m_Fd = -1;
    dev_t m_Device = 0;
    ino_t m_Inode = 0;
};

HeldLock& Held()
{
    static HeldLock s_Held;
    return s_Held;
}
} // namespace

bool DirectoryLock::Acquire(const std::string& _Directory, std::string& _Error)
{
    const int fd = ::open(_Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status{};
    if (fd < 0 || ::fstat(fd, &status) != 0)
    {
        _Error = "cannot open the data directory " + _Directory + ": " + std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    HeldLock& held = Held();
    if (held.m_Fd >= 0 && held.m_Device == status.st_dev && held.m_Inode == status.st_ino)
    {
        ::close(fd);
        return true;
    }
    Release();
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        const int reason = errno;
        ::close(fd);
        _Error = reason == EWOULDBLOCK ? "the data directory " + _Directory + " is in use by another game"
                                       : "cannot lock the data directory " + _Directory + ": " + std::strerror(reason);
        return false;
    }
    held = {fd, status.st_dev, status.st_ino};
    return true;
}

void DirectoryLock::Release()
{
    HeldLock& held = Held();
    if (held.m_Fd >= 0)
        ::close(held.m_Fd);
    held = {};
}
} // namespace Sidestep
