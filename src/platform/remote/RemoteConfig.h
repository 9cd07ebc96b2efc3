#pragma once
// The engine's remote-settings service: values by key, fetched from the publisher's server on a phone.
// Desktop and headless runs have no server; their stand-in holds only what was put into it (tests,
// the command line), so a read gives its default unless a value was set.

#include <map>
#include <string>

namespace Sidestep
{
class RemoteConfig
{
public:
    static std::string GetString(const std::string& _Key, const std::string& _Default);
    static void SetString(const std::string& _Key, const std::string& _Value);
    static void Clear();

private:
    static std::map<std::string, std::string>& Values();
};
} // namespace Sidestep
