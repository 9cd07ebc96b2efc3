#pragma once
// One line of where the memory goes: the process's peak resident set, the resident set now and how
// much of it is the GL driver's own files (its code and LLVM's on a software renderer), the heap in use (the game's
// and the GL driver's, and Bullet's share), and what the window keeps on the GPU side (textures, shadow map,
// frame buffers; on a software renderer that is ordinary memory too). Logged at the end of a screenshot
// or window run.

#include <string>

namespace Sidestep
{
class Window;

namespace MemoryReport
{
std::string Line(const Window* _Window);
} // namespace MemoryReport
} // namespace Sidestep
