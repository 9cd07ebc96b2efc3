#include "platform/publisher/AnalyticsFile.h"

#include "platform/prefs/PreferenceFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Sidestep
{
namespace
{
std::string ErrnoText() { return std::strerror(errno); }

// The length of _Fd's file up to and including its last newline; -1 when it cannot be read (then
// nothing may be cut).
off_t CompleteLength(int _Fd, off_t _Size)
{
    char block[4096];
    for (off_t end = _Size; end > 0;)
    {
        const off_t start = end > off_t(sizeof block) ? end - off_t(sizeof block) : 0;
        const ssize_t got = ::pread(_Fd, block, size_t(end - start), start);
        if (got != end - start)
            return -1;
        for (off_t at = end; at > start; --at)
            if (block[at - 1 - start] == '\n')
                return at;
        end = start;
    }
    return 0;
}

std::string ReadTail(int _Fd, off_t _From, off_t _Size)
{
    std::string tail(size_t(_Size - _From), '\0');
    if (::pread(_Fd, tail.data(), tail.size(), _From) != ssize_t(tail.size()))
        return {};
    return tail;
}

bool IsEventLine(const std::string& _Line)
{
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(_Line, nullptr, false);
    return json.is_object() && json.contains("event") && json["event"].is_string();
}

ssize_t WriteWhole(int _Fd, std::string_view _Text)
{
    ssize_t written = 0;
    do
        written = ::write(_Fd, _Text.data(), _Text.size());
    while (written < 0 && errno == EINTR);
    return written;
}

// The "seq" of the last line of the first _Length bytes (which end with a newline); 0 when that line
// has none or cannot be read.
long long LastSequence(int _Fd, off_t _Length)
{
    const off_t before = CompleteLength(_Fd, _Length - 1);
    if (before < 0)
        return 0;
    std::string line(static_cast<size_t>(_Length - before), '\0');
    if (::pread(_Fd, line.data(), line.size(), before) != static_cast<ssize_t>(line.size()))
        return 0;
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(line, nullptr, false);
    if (!json.is_object() || !json.contains("seq") || !json["seq"].is_number_integer())
        return 0;
    return json["seq"].get<long long>();
}
} // namespace

AnalyticsFile::~AnalyticsFile()
{
    if (m_Fd >= 0)
        ::close(m_Fd);
}

bool AnalyticsFile::Open(std::string& _Error)
{
    // Only a regular file of bounded size is appended to: a FIFO fills its pipe and blocks the game for
    // good, a huge file stalls the tail repair. Anything else is kept aside and a new file started.
    struct stat status{};
    bool existed = ::stat(m_Path.c_str(), &status) == 0;
    if (existed && (!S_ISREG(status.st_mode) || status.st_size > off_t(c_MaxFileSize)))
    {
        std::string moveError;
        if (PreferenceFile::KeepAside(m_Path, S_ISREG(status.st_mode) ? "too-large" : "not-a-file", moveError).empty())
        {
            _Error = m_Path + " is not a regular file of at most " + std::to_string(c_MaxFileSize) + " bytes, and " + moveError;
            return false;
        }
        existed = false;
    }
    // O_NONBLOCK: a FIFO put there after the check still cannot hold the open.
    m_Fd = ::open(m_Path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (m_Fd < 0)
    {
        _Error = "cannot open " + m_Path + ": " + ErrnoText();
        return false;
    }
    if (::fstat(m_Fd, &status) != 0 || !S_ISREG(status.st_mode))
    {
        _Error = m_Path + " is not a regular file";
        ::close(m_Fd);
        m_Fd = -1;
        return false;
    }
    if (!existed)
        PreferenceFile::SyncParentDirectory(m_Path);
    // A crash in the middle of a line left a torn tail: cut it, or the next line would glue onto it.
    // A tail that is a whole event lost only its newline: it gets it back.
    off_t complete = CompleteLength(m_Fd, status.st_size);
    if (complete >= 0 && complete != status.st_size)
    {
        const bool whole = IsEventLine(ReadTail(m_Fd, complete, status.st_size)) && WriteWhole(m_Fd, "\n") == 1;
        if (whole)
            complete = status.st_size + 1;
        if (whole || ::ftruncate(m_Fd, complete) == 0)
            ::fsync(m_Fd);
    }
    if (complete > 0)
        m_LastSequence = LastSequence(m_Fd, complete);
    return true;
}

bool AnalyticsFile::Append(const std::string& _EventName, const nlohmann::ordered_json& _Properties, long long _Sequence, std::string& _Error)
{
    if (m_Fd < 0 && !Open(_Error))
        return false;
    if (_Sequence > 0 && _Sequence <= m_LastSequence)
        return true;
    nlohmann::ordered_json line;
    line["event"] = _EventName;
    if (_Sequence > 0)
        line["seq"] = _Sequence;
    line["properties"] = _Properties.is_null() ? nlohmann::ordered_json::object() : _Properties;
    // Replace, never throw: a name typed by the user may carry bytes that are not UTF-8.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // One write: with O_APPEND the line lands whole at the end or, after a crash, as a prefix only.
    const ssize_t written = WriteWhole(m_Fd, text);
    if (written != static_cast<ssize_t>(text.size()))
    {
        _Error = "cannot append to " + m_Path + ": " + (written < 0 ? ErrnoText() : std::string("short write"));
        // Never leave a half line for the next one to join.
        ::close(m_Fd);
        m_Fd = -1;
        return false;
    }
    if (_Sequence > 0)
        m_LastSequence = _Sequence;
    if (::fsync(m_Fd) != 0)
    {
        _Error = "cannot sync " + m_Path + ": " + ErrnoText();
        return false;
    }
    return true;
}

std::vector<AnalyticsFile::Event> AnalyticsFile::Read(const std::string& _Path, int* _Skipped)
{
    std::vector<Event> events;
    int skipped = 0;
    std::ifstream file(_Path, std::ios::binary);
    std::string line;
    while (std::getline(file, line))
    {
        // The last line without its newline is torn (the crash came before the write ended) unless it
        // is a whole event, which lost only its newline.
        if (!IsEventLine(line))
        {
            ++skipped;
            continue;
        }
        const nlohmann::ordered_json json = nlohmann::ordered_json::parse(line, nullptr, false);
        Event event;
        event.m_Name = json["event"].get<std::string>();
        if (json.contains("seq") && json["seq"].is_number_integer())
            event.m_Sequence = json["seq"].get<long long>();
        if (json.contains("properties") && json["properties"].is_object())
            event.m_Properties = json["properties"];
        else
            event.m_Properties = nlohmann::ordered_json::object();
        events.push_back(std::move(event));
    }
    if (_Skipped)
        *_Skipped = skipped;
    return events;
}
} // namespace Sidestep
