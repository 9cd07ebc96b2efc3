#pragma once
// Analytics events that wait for the save: an event reports a change of the save (a purchase, an
// equip, a series' result), so it may leave only once that change is on the disk. Each event gets the
// next number of a count kept in the preference store, and waits there beside the change until the
// store's next write puts both on the disk; only then is it handed to the publisher's SDK. A crash
// before that write loses the event together with its change; a crash after it leaves the event in the
// store, and the next launch sends it again under its number, which the SDK recognises (the stand-in
// skips a number its file already holds).
//
// Off until the running game enables it (GameApp::Boot); off, events go to the SDK at once.

#include "platform/publisher/PublisherSdk.h"

#include <string>

namespace Sidestep
{
class AnalyticsOutbox
{
public:
    // Where the count and the waiting events live: {"seq": N, "pending": [{"seq", "event", "properties"}]}.
    static constexpr const char* c_PreferenceKey = "Sidestep_EVENTS_";

    // Reads the count and the waiting events from the store as it is now, and sends those that are on
    // the disk already (left by a crash after their write).
    static void Enable();
    static void Disable();
    static bool IsEnabled();

    // Numbers the event and keeps it for the store's next write.
    static void Post(const std::string& _EventName, const PublisherSdk::Properties& _Properties);

    // The number of the last event posted (0 before the first).
    static long long LastSequence();
    static size_t PendingCount();
};
} // namespace Sidestep
