#include "presentation/SoundSwitch.h"

#include "platform/prefs/PreferenceStore.h"

namespace Sidestep
{
// Anything but "0" is on: a damaged value must not silence the game for good.
bool SoundSwitch::IsOn() { return PreferenceStore::GetString(c_PreferenceKey, "1") != "0"; }

void SoundSwitch::SetOn(bool _On) { PreferenceStore::SetString(c_PreferenceKey, _On ? "1" : "0"); }
} // namespace Sidestep
