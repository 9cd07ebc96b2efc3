#pragma once
// Where an equipped item is reported for analytics.

namespace Sidestep
{
class UnlockableData;

class IEquipAnalytics
{
public:
    virtual ~IEquipAnalytics() = default;
    virtual void TrackEquipItem(const UnlockableData& _Item) = 0;
};
} // namespace Sidestep
