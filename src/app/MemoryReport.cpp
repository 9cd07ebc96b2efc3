/*
 * Builds a one-line snapshot of the process's memory when called, from the kernel's usage record,
 * glibc's allocator counters, the physics byte counters and, if a window is given, its GPU bytes.
 */
#include "app/MemoryReport.h"

#include "platform/physics/PhysicsMemory.h"
#include "platform/window/Window.h"

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>

namespace Sidestep::MemoryReport
{
namespace
{
double Megabytes(double _Bytes) { return _Bytes / (1024.0 * 1024.0); }
} // namespace

std::string Line(const Window* _Window)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakRss = double(usage.ru_maxrss) * 1024.0; // kilobytes on Linux
    const struct mallinfo2 heap = mallinfo2();
    // The first counter covers blocks carved from malloc's arenas, the second the big blocks it
    // maps on their own; either alone would understate the heap.
    const double heapInUse = double(heap.uordblks) + double(heap.hblkhd);
    const double bullet = double(PhysicsMemory::BytesInUse());
    const double gpu = _Window ? double(_Window->GpuBytes()) : 0.0;
    char line[256];
    std::snprintf(line, sizeof(line), "Memory | peak RSS %.1f MB | heap in use %.1f MB: game and GL driver %.1f MB, Bullet %.2f MB (peak %.2f MB) | textures and frame buffers %.1f MB",
                  Megabytes(peakRss), Megabytes(heapInUse), Megabytes(heapInUse - bullet), Megabytes(bullet), Megabytes(double(PhysicsMemory::PeakBytes())),
                  Megabytes(gpu));
    return line;
}
} // namespace Sidestep::MemoryReport
