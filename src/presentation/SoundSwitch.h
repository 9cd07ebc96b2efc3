#pragma once
// The player's sound preference: its own key in the preference store, beside the save record and not
// inside it, so switching sound off never rewrites the save. On unless switched off.

#include <string>

namespace Sidestep
{
class SoundSwitch
{
public:
    static constexpr const char* c_PreferenceKey = "Sidestep_Sound";

    static bool IsOn();
    static void SetOn(bool _On);
};
} // namespace Sidestep
