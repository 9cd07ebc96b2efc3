#pragma once
// The "RemoteSettings" data asset: the A/B tests on offer, and a cohort forced by hand (index not 0).

#include "platform/resources/FieldReader.h"

#include <string>
#include <vector>

namespace Sidestep
{
struct RemoteTool
{
    static constexpr const char* c_ResourcePath = "RemoteSettings";

    std::vector<std::string> ABTests;
    int index = 0;
    std::string cohort;

    void Read(FieldReader& _Reader)
    {
        _Reader.ReadOptional("ABTests", ABTests);
        _Reader.ReadOptional("index", index);
        _Reader.ReadOptional("cohort", cohort);
    }
};
} // namespace Sidestep
