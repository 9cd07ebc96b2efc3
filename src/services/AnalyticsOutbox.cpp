#include "services/AnalyticsOutbox.h"

#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <vector>

namespace Sidestep
{
namespace
{
struct Waiting
{
    long long m_Sequence = 0;
    std::string m_Name;
    nlohmann::ordered_json m_Properties;
};

struct OutboxState
{
    bool m_Enabled = false;
    long long m_Sequence = 0;
    std::vector<Waiting> m_Pending;
};

OutboxState& State()
{
    static OutboxState s_State;
    return s_State;
}

// Back to the SDK's values: whole numbers that fit an int as int, as the game built them.
PublisherSdk::Properties FromJson(const nlohmann::ordered_json& _Properties)
{
    PublisherSdk::Properties properties;
    for (const auto& [key, value] : _Properties.items())
    {
        if (value.is_boolean())
            properties.emplace_back(key, value.get<bool>());
        else if (value.is_number_integer())
        {
            const long long number = value.get<long long>();
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
                properties.emplace_back(key, static_cast<int>(number));
            else
                properties.emplace_back(key, static_cast<std::int64_t>(number));
        }
        else if (value.is_number())
            properties.emplace_back(key, value.get<double>());
        else if (value.is_string())
            properties.emplace_back(key, value.get<std::string>());
    }
    return properties;
}

std::string Encode(const OutboxState& _State)
{
    nlohmann::ordered_json document;
    document["seq"] = _State.m_Sequence;
    document["pending"] = nlohmann::ordered_json::array();
    for (const Waiting& event : _State.m_Pending)
        document["pending"].push_back({{"seq", event.m_Sequence}, {"event", event.m_Name}, {"properties", event.m_Properties}});
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The store makes the text when it writes: every event posted until then goes with that write.
void Stage(bool _Changed)
{
    PreferenceStore::SetLater(AnalyticsOutbox::c_PreferenceKey, [] { return Encode(State()); }, _Changed);
}

// A text that is not what Encode writes keeps nothing: the count starts again above the highest
// number found, so no number is used twice.
void Decode(const std::string& _Text, OutboxState& _State)
{
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(_Text, nullptr, false);
    if (!document.is_object())
    {
        Log::Warning(std::string("Analytics: the stored events under \"") + AnalyticsOutbox::c_PreferenceKey + "\" cannot be read; none is sent again");
        return;
    }
    if (document.contains("seq") && document["seq"].is_number_integer())
        _State.m_Sequence = std::max(0LL, document["seq"].get<long long>());
    if (!document.contains("pending") || !document["pending"].is_array())
        return;
    for (const auto& entry : document["pending"])
    {
        if (!entry.is_object() || !entry.contains("seq") || !entry["seq"].is_number_integer() || !entry.contains("event") ||
            !entry["event"].is_string())
            continue;
        Waiting event;
        event.m_Sequence = entry["seq"].get<long long>();
        event.m_Name = entry["event"].get<std::string>();
        event.m_Properties = entry.contains("properties") && entry["properties"].is_object() ? entry["properties"] : nlohmann::ordered_json::object();
        _State.m_Sequence = std::max(_State.m_Sequence, event.m_Sequence);
        _State.m_Pending.push_back(std::move(event));
    }
}

// After a write: everything waiting is on the disk.
void Deliver()
{
    OutboxState& state = State();
    if (!state.m_Enabled || state.m_Pending.empty())
        return;
    std::vector<Waiting> sent = std::move(state.m_Pending);
    state.m_Pending.clear();
    for (const Waiting& event : sent)
        PublisherSdk::Current().TrackSequencedEvent(event.m_Name, FromJson(event.m_Properties), event.m_Sequence);
    // The store forgets them with its next write; no write of its own for that. A crash before it
    // sends them again, under the same numbers.
    Stage(false);
}
} // namespace

void AnalyticsOutbox::Enable()
{
    OutboxState& state = State();
    state = OutboxState{};
    if (PreferenceStore::HasKey(c_PreferenceKey))
        Decode(PreferenceStore::GetString(c_PreferenceKey), state);
    state.m_Enabled = true;
    PreferenceStore::SetOnWritten(&Deliver);
    // What the store holds now came from the disk, unless this process changed it since.
    if (!PreferenceStore::HasPendingWrites())
        Deliver();
}

void AnalyticsOutbox::Disable()
{
    State() = OutboxState{};
    PreferenceStore::SetOnWritten({});
}

bool AnalyticsOutbox::IsEnabled() { return State().m_Enabled; }

void AnalyticsOutbox::Post(const std::string& _EventName, const PublisherSdk::Properties& _Properties)
{
    OutboxState& state = State();
    if (state.m_Sequence < std::numeric_limits<long long>::max())
        ++state.m_Sequence;
    state.m_Pending.push_back({state.m_Sequence, _EventName, PublisherSdk::PropertiesToJson(_EventName, _Properties)});
    Stage(true);
}

long long AnalyticsOutbox::LastSequence() { return State().m_Sequence; }
size_t AnalyticsOutbox::PendingCount() { return State().m_Pending.size(); }
} // namespace Sidestep
