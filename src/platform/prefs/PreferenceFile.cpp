#include "platform/prefs/PreferenceFile.h"

#include "platform/prefs/FileOperations.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Sidestep
{
namespace
{
std::string ErrnoText() { return std::strerror(errno); }

std::string ParentDirectory(const std::string& _Path)
{
    std::filesystem::path parent = std::filesystem::path(_Path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

bool SyncDirectory(const std::string& _Directory)
{
    int fd = ::open(_Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Length of the well-formed UTF-8 sequence at _Text[_At], or 0 if it is not one (overlong forms,
// surrogates and code points above U+10FFFF are not well-formed: a JSON writer rejects them).
size_t Utf8SequenceLength(const std::string& _Text, size_t _At)
{
    const auto byte = [&](size_t _I) { return static_cast<unsigned char>(_Text[_I]); };
    unsigned char lead = byte(_At);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    }
    else
        return 0;
    if (_At + length > _Text.size())
        return 0;
    if (byte(_At + 1) < low || byte(_At + 1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(_At + i) < 0x80 || byte(_At + i) > 0xBF)
            return 0;
    return length;
}
} // namespace

bool PreferenceFile::Parse(std::string_view _Text, Values& _Values, std::string& _Error)
{
    _Values.clear();
    nlohmann::json document;
    try
    {
        document = nlohmann::json::parse(_Text);
    }
    catch (const nlohmann::json::exception& error)
    {
        _Error = std::string("not JSON (") + error.what() + ")";
        return false;
    }
    if (!document.is_object())
    {
        _Error = std::string("not a JSON object but ") + document.type_name();
        return false;
    }
    for (auto& [key, value] : document.items())
    {
        if (!value.is_string())
        {
            _Error = "the value of \"" + key + "\" is " + value.type_name() + ", not a string";
            _Values.clear();
            return false;
        }
        _Values.emplace(key, value.get<std::string>());
    }
    return true;
}

std::string PreferenceFile::Serialize(const Values& _Values)
{
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : _Values)
        document[key] = value;
    // Replace, never throw: the store keeps only valid UTF-8, so this is a last guard, not a path.
    return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool PreferenceFile::MakeValidUtf8(std::string& _Text)
{
    std::string repaired;
    bool valid = true;
    size_t at = 0;
    while (at < _Text.size())
    {
        size_t length = Utf8SequenceLength(_Text, at);
        if (length == 0)
        {
            if (valid)
                repaired.assign(_Text, 0, at);
            valid = false;
            repaired += "\xEF\xBF\xBD";
            ++at;
            continue;
        }
        if (!valid)
            repaired.append(_Text, at, length);
        at += length;
    }
    if (!valid)
        _Text = std::move(repaired);
    return valid;
}

bool PreferenceFile::WriteAtomically(const std::string& _Path, std::string_view _Contents, std::string& _Error)
{
    FileOperations& files = FileOperations::Current();
    std::string temp = _Path + std::string(c_TempInfix) + "XXXXXX";
    std::string reason;
    int handle = -1;
    if (!files.CreateUnique(temp, handle, reason))
    {
        _Error = "cannot create a temp file next to " + _Path + ": " + reason;
        return false;
    }
    // The contents must be on the storage before the rename can make them the store: a rename that
    // reaches the disk ahead of the data would leave an empty or torn file after a power loss.
    if (!files.Write(handle, _Contents, reason) || !files.Sync(handle, reason))
    {
        _Error = "cannot write " + temp + ": " + reason;
        std::string ignored;
        files.Close(handle, ignored);
        files.Remove(temp);
        return false;
    }
    if (!files.Close(handle, reason))
    {
        _Error = "cannot write " + temp + ": " + reason;
        files.Remove(temp);
        return false;
    }
    if (!files.Rename(temp, _Path, reason))
    {
        _Error = "cannot replace " + _Path + ": " + reason;
        files.Remove(temp);
        return false;
    }
    // The rename is only durable once the directory entry is on disk.
    if (!files.SyncDirectory(ParentDirectory(_Path), reason))
    {
        _Error = "cannot sync the directory of " + _Path + ": " + reason;
        return false;
    }
    return true;
}

bool PreferenceFile::ReadWhole(const std::string& _Path, std::string& _Contents, std::string& _Error)
{
    _Contents.clear();
    // O_NONBLOCK: opening a FIFO must not wait for a writer. Only a regular file is read at all, and
    // only up to a size far above any real store, so neither /dev/zero nor a pipe can stall start-up.
    int fd = ::open(_Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
    {
        _Error = "cannot open " + _Path + ": " + ErrnoText();
        return false;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
    {
        _Error = _Path + " is not a regular file";
        ::close(fd);
        return false;
    }
    if (status.st_size > static_cast<off_t>(c_MaxFileSize))
    {
        _Error = _Path + " is larger than " + std::to_string(c_MaxFileSize) + " bytes";
        ::close(fd);
        return false;
    }
    char buffer[16384];
    for (;;)
    {
        ssize_t got = ::read(fd, buffer, sizeof(buffer));
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            _Error = "cannot read " + _Path + ": " + ErrnoText();
            ::close(fd);
            return false;
        }
        if (got == 0)
            break;
        _Contents.append(buffer, static_cast<size_t>(got));
        // The file may grow while it is read.
        if (_Contents.size() > c_MaxFileSize)
        {
            _Error = _Path + " is larger than " + std::to_string(c_MaxFileSize) + " bytes";
            _Contents.clear();
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    return true;
}

bool PreferenceFile::SyncParentDirectory(const std::string& _Path) { return SyncDirectory(ParentDirectory(_Path)); }

std::string PreferenceFile::KeepAside(const std::string& _Path, const std::string& _Tag, std::string& _Error)
{
    for (int number = 1; number < 10000; ++number)
    {
        std::string aside = _Path + "." + _Tag + "-" + std::to_string(number);
        // link() fails on an existing name, so a file kept aside earlier is never replaced.
        if (::link(_Path.c_str(), aside.c_str()) == 0)
        {
            ::unlink(_Path.c_str());
            SyncDirectory(ParentDirectory(_Path));
            return aside;
        }
        if (errno == EEXIST)
            continue;
        // Storage without hard links: check, then rename.
        if (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EXDEV)
        {
            std::error_code error;
            if (std::filesystem::exists(aside, error))
                continue;
            if (::rename(_Path.c_str(), aside.c_str()) == 0)
            {
                SyncDirectory(ParentDirectory(_Path));
                return aside;
            }
        }
        _Error = "cannot move " + _Path + " to " + aside + ": " + ErrnoText();
        return {};
    }
    _Error = "too many files already kept aside next to " + _Path;
    return {};
}

void PreferenceFile::RemoveStaleTemps(const std::string& _Path)
{
    std::filesystem::path path(_Path);
    std::string prefix = path.filename().string() + std::string(c_TempInfix);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ParentDirectory(_Path), error))
    {
        std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
            std::filesystem::remove(entry.path(), error);
    }
}
} // namespace Sidestep
