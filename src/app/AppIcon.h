#pragma once
// The program's icon, drawn by the game's own sprite code into a PNG (the install rules ship it).

#include <string>

namespace Sidestep
{
// Renders the icon offscreen at _Size x _Size pixels into _Path. 0, or 1 with a message on stderr.
int WriteAppIcon(const std::string& _Path, int _Size);
} // namespace Sidestep
