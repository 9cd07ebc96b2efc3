#pragma once

#include <cstdint>

namespace Sidestep
{
// Which way the adaptive opponent steps in its ordered list at a kick-off.
enum class IAProgress : int32_t
{
    Harder = 0,
    Same = 1,
    Easier = 2,
};
} // namespace Sidestep
