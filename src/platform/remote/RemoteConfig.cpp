/*
 * Serves settings from one in-memory map shared by the whole process; a stored empty string still
 * wins over the default.
 */
#include "platform/remote/RemoteConfig.h"

namespace Sidestep
{
std::map<std::string, std::string>& RemoteConfig::Values()
{
    // Built on first use, so static initialisers may call in.
    static std::map<std::string, std::string> s_Values;
    return s_Values;
}

std::string RemoteConfig::GetString(const std::string& _Key, const std::string& _Default)
{
    const auto found = Values().find(_Key);
    return found == Values().end() ? _Default : found->second;
}

void RemoteConfig::SetString(const std::string& _Key, const std::string& _Value) { Values()[_Key] = _Value; }
void RemoteConfig::Clear() { Values().clear(); }
} // namespace Sidestep
