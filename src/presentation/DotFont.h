#pragma once
// A 5 x 7 dot font for the few characters the stadium paints (field numbers, the end-zone word,
// jersey numbers). Each dot becomes a little box, so the text is crisp geometry at any distance
// and merges into the meshes around it.

#include <array>
#include <memory>

namespace Sidestep
{
class Mesh;

class DotFont
{
public:
    using Glyph = std::array<const char*, 7>; // rows from the top, '#' for a dot
    static constexpr int c_Columns = 5;
    static constexpr int c_Rows = 7;

    // The digits 0-9 and the letters of "SIDESTEP"; nullptr for anything else.
    static const Glyph* Find(char _Character);

    // A digit standing in the xy plane (x right, y up), 1 unit tall, centred on the origin, a tenth
    // of a unit thick: shared by every jersey, so all numbers of a frame draw in a few calls.
    static std::shared_ptr<Mesh> DigitMesh(int _Digit);
};
} // namespace Sidestep
