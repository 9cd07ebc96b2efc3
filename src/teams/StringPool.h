#pragma once
// A named pool of strings (player and team names).

#include "platform/resources/FieldReader.h"

#include <string>
#include <vector>

namespace Sidestep
{
struct StringPool
{
    std::string m_Name = "StringPool";
    std::vector<std::string> _Strings;

    void Read(FieldReader& _Reader)
    {
        if (_Reader.Read("_Strings", _Strings))
            _Reader.Check(!_Strings.empty(), "_Strings", "must hold at least one name");
    }
};
} // namespace Sidestep
