#include "platform/publisher/StandInPublisherSdk.h"

#include "platform/log/Log.h"

#include <cstdint>

namespace Sidestep
{
namespace
{
std::unique_ptr<PublisherSdk> s_Sdk;
}

PublisherSdk& PublisherSdk::Current()
{
    if (!s_Sdk)
        s_Sdk = std::make_unique<StandInPublisherSdk>();
    return *s_Sdk;
}

void PublisherSdk::Install(std::unique_ptr<PublisherSdk> _Sdk) { s_Sdk = std::move(_Sdk); }

void StandInPublisherSdk::ShowInterstitial(std::function<void()> _OnComplete)
{
    // Calling an empty std::function would throw.
    if (_OnComplete)
        _OnComplete();
}

nlohmann::ordered_json PublisherSdk::PropertiesToJson(const std::string& _EventName, const Properties& _Properties)
{
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    for (const auto& [key, value] : _Properties)
    {
        // any_cast on a pointer gives null on a mismatch instead of throwing, and matches the
        // exact type only: an unsigned value is left out, not converted. A key given twice keeps
        // its first place and its last value.
        if (const int* number = std::any_cast<int>(&value))
            properties[key] = *number;
        else if (const std::int64_t* wide = std::any_cast<std::int64_t>(&value))
            properties[key] = *wide;
        else if (const float* real = std::any_cast<float>(&value))
            properties[key] = *real;
        else if (const double* precise = std::any_cast<double>(&value))
            properties[key] = *precise;
        else if (const bool* flag = std::any_cast<bool>(&value))
            properties[key] = *flag;
        else if (const std::string* text = std::any_cast<std::string>(&value))
            properties[key] = *text;
        else if (const char* const* literal = std::any_cast<const char*>(&value); literal && *literal)
            properties[key] = std::string(*literal);
        else
            Log::Warning("Publisher: event " + _EventName + " property " + key + " has a type the SDK cannot take; left out");
    }
    return properties;
}

void PublisherSdk::TrackSequencedEvent(const std::string& _EventName, const Properties& _Properties, long long _Sequence)
{
    Properties numbered = _Properties;
    // The cast matters: where std::int64_t is long, a long long would match no branch of
    // PropertiesToJson.
    numbered.emplace_back("Seq", static_cast<std::int64_t>(_Sequence));
    TrackCustomEvent(_EventName, numbered);
}

void StandInPublisherSdk::TrackCustomEvent(const std::string& _EventName, const Properties& _Properties)
{
    Append(_EventName, _Properties, 0);
}

void StandInPublisherSdk::TrackSequencedEvent(const std::string& _EventName, const Properties& _Properties, long long _Sequence)
{
    Append(_EventName, _Properties, _Sequence);
}

void StandInPublisherSdk::Append(const std::string& _EventName, const Properties& _Properties, long long _Sequence)
{
    if (!m_Analytics)
        return;
    const nlohmann::ordered_json properties = PropertiesToJson(_EventName, _Properties);
    std::string error;
    // Success also covers a skipped repeat: with 7 as the file's last number, sending 7 again
    // writes nothing yet rearms the warning.
    if (m_Analytics->Append(_EventName, properties, _Sequence, error))
        m_AnalyticsFailed = false;
    else if (!m_AnalyticsFailed)
    {
        // Once per failing stretch: a full disk must not flood the log.
        m_AnalyticsFailed = true;
        Log::Warning("Analytics: " + error + " (the event \"" + _EventName + "\" is not kept)");
    }
}
} // namespace Sidestep
