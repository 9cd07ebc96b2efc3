#include "app/MemoryReport.h"

#include "platform/physics/PhysicsMemory.h"
#include "platform/window/Window.h"

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace Sidestep::MemoryReport
{
namespace
{
double Megabytes(double _Bytes) { return _Bytes / (1024.0 * 1024.0); }

// Whether a mapped file belongs to the GL driver: Mesa's loaders and drivers and the LLVM they
// compile shaders with. On a software renderer their code alone is tens of megabytes.
bool IsDriverFile(std::string_view _Path)
{
    for (std::string_view part : {"libLLVM", "_dri.so", "libgallium", "libglapi", "libEGL", "libGLES", "libGLdispatch", "libGLX", "libdrm", "libvulkan"})
        if (_Path.find(part) != std::string_view::npos)
            return true;
    return false;
}

// The resident bytes now, and those of the GL driver's files (code and data mapped from them),
// from /proc/self/smaps; zeros where there is no such file.
void ResidentNow(double& _Total, double& _Driver)
{
    _Total = _Driver = 0.0;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool driver = false;
    while (std::getline(smaps, line))
    {
        // A mapping's header starts with its address range ("7f..-7f.. r-xp ..."); its fields with a name and a colon.
        const size_t colon = line.find(':');
        const size_t space = line.find(' ');
        if (colon == std::string::npos || space < colon)
        {
            const size_t path = line.find('/');
            driver = path != std::string::npos && IsDriverFile(std::string_view(line).substr(path));
            continue;
        }
        if (line.compare(0, 4, "Rss:") != 0)
            continue;
        const double bytes = std::strtod(line.c_str() + 4, nullptr) * 1024.0; // kilobytes
        _Total += bytes;
        if (driver)
            _Driver += bytes;
    }
}
} // namespace

std::string Line(const Window* _Window)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakRss = double(usage.ru_maxrss) * 1024.0; // kilobytes on Linux
    const struct mallinfo2 heap = mallinfo2();
    const double heapInUse = double(heap.uordblks) + double(heap.hblkhd);
    const double bullet = double(PhysicsMemory::BytesInUse());
    const double gpu = _Window ? double(_Window->GpuBytes()) : 0.0;
    double residentNow = 0.0;
    double driverFiles = 0.0;
    ResidentNow(residentNow, driverFiles);
    char line[384];
    std::snprintf(line, sizeof(line),
                  "Memory | peak RSS %.1f MB | RSS now %.1f MB, of it the GL driver's mapped files %.1f MB | heap in use %.1f MB: game and GL driver %.1f MB, Bullet %.2f MB (peak %.2f MB) | textures and frame buffers %.1f MB",
                  Megabytes(peakRss), Megabytes(residentNow), Megabytes(driverFiles), Megabytes(heapInUse), Megabytes(heapInUse - bullet), Megabytes(bullet),
                  Megabytes(double(PhysicsMemory::PeakBytes())), Megabytes(gpu));
    return line;
}
} // namespace Sidestep::MemoryReport
