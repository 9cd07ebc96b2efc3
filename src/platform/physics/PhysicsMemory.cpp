#include "platform/physics/PhysicsMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace Sidestep::PhysicsMemory
{
namespace
{
// Each block carries its size in front, padded so Bullet's own alignment on top still holds.
constexpr size_t c_Header = 16;
std::atomic<size_t> s_InUse{0};
std::atomic<size_t> s_Peak{0};

void* Allocate(size_t _Size)
{
    char* block = static_cast<char*>(std::malloc(_Size + c_Header));
    if (!block)
        return nullptr;
    *reinterpret_cast<size_t*>(block) = _Size;
    const size_t now = s_InUse.fetch_add(_Size) + _Size;
    size_t peak = s_Peak.load();
    while (now > peak && !s_Peak.compare_exchange_weak(peak, now))
    {
    }
    return block + c_Header;
}

void Free(void* _Pointer)
{
    if (!_Pointer)
        return;
    char* block = static_cast<char*>(_Pointer) - c_Header;
    s_InUse.fetch_sub(*reinterpret_cast<size_t*>(block));
    std::free(block);
}

// Before main: no Bullet block exists yet that the default allocator made.
const bool s_Installed = [] {
    btAlignedAllocSetCustom(Allocate, Free);
    return true;
}();
} // namespace

size_t BytesInUse() { return s_InUse.load(); }
size_t PeakBytes() { return s_Peak.load(); }
} // namespace Sidestep::PhysicsMemory
