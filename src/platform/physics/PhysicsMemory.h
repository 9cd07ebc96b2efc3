#pragma once
// What Bullet holds on the heap, counted through Bullet's allocator hooks (installed before main, so
// every block Bullet ever frees is one it took through them). For the memory report.

#include <cstddef>

namespace Sidestep::PhysicsMemory
{
size_t BytesInUse();
size_t PeakBytes();
} // namespace Sidestep::PhysicsMemory
