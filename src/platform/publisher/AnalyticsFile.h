#pragma once
// The analytics events a phone build would send, kept on desktop and headless runs as one JSON line
// per event in "analytics.jsonl" of the data directory, so a person can read them.
//
// The file only grows, so it is appended to, never rewritten: each event is one write() of the whole
// line on a descriptor opened with O_APPEND, then fsync. A crash can then leave at worst a prefix of the
// last line, never damage an earlier one. Opening repairs such a torn tail (cuts it back to the last
// complete line) before anything is appended, so the next event never glues onto it; the reader skips a
// line that is not a JSON object, so a file damaged any other way still reads. An atomic rewrite (as
// the preference store does) would cost the whole file at every event.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Sidestep
{
class AnalyticsFile
{
public:
    static constexpr const char* c_FileName = "analytics.jsonl";
    // Far above what years of play write; a larger file is kept aside, not scanned.
    static constexpr long long c_MaxFileSize = 64ll << 20;

    explicit AnalyticsFile(std::string _Path) : m_Path(std::move(_Path)) {}
    AnalyticsFile(const AnalyticsFile&) = delete;
    AnalyticsFile& operator=(const AnalyticsFile&) = delete;
    ~AnalyticsFile();

    const std::string& Path() const { return m_Path; }

    // Appends {"event": _EventName, "properties": _Properties} as one line. False (with a reason) when
    // the file cannot be written; the event is then lost, the game goes on.
    bool Append(const std::string& _EventName, const nlohmann::ordered_json& _Properties, std::string& _Error)
    {
        return Append(_EventName, _Properties, 0, _Error);
    }
    // The same with the game's number of the event (above 0), written as "seq" between the name and
    // the properties. Numbers only grow: one not above the file's last is an event sent again after a
    // crash, already here, and is skipped (true, nothing written).
    bool Append(const std::string& _EventName, const nlohmann::ordered_json& _Properties, long long _Sequence, std::string& _Error);

    struct Event
    {
        std::string m_Name;
        nlohmann::ordered_json m_Properties;
        long long m_Sequence = 0; // 0: not numbered
    };
    // Every complete, well-formed line of the file, in order; _Skipped counts the lines left out.
    static std::vector<Event> Read(const std::string& _Path, int* _Skipped = nullptr);

private:
    bool Open(std::string& _Error);

    std::string m_Path;
    int m_Fd = -1;
    long long m_LastSequence = 0; // of the file's last numbered line, read when it is opened
};
} // namespace Sidestep
