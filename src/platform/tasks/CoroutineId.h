#pragma once
// What a declaration that only passes coroutines along needs (Component.h), without the coroutine
// machinery of Coroutine.h.

#include <cstdint>

namespace Sidestep
{
class Coroutine;

// Identifies a started coroutine, for StopCoroutine.
using CoroutineId = uint64_t;
} // namespace Sidestep
