/*
 * Stores characters as small dot patterns and turns digits into meshes. Find hands out the raw
 * pattern for callers that lay out their own dots, while DigitMesh builds a mesh from the same
 * digit table on first request and keeps it for later calls.
 */
#include "presentation/DotFont.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <string>

namespace Sidestep
{
namespace
{
// The position in the table is the digit itself, and each row string must be exactly five
// characters long, since DigitMesh reads all five columns.
constexpr std::array<DotFont::Glyph, 10> c_Digits = {{
    {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "},
    {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "},
    {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"},
    {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "},
    {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "},
    {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "},
    {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "},
    {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "},
    {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "},
    {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "},
}};
constexpr DotFont::Glyph c_S = {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "};
constexpr DotFont::Glyph c_I = {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"};
constexpr DotFont::Glyph c_D = {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "};
constexpr DotFont::Glyph c_E = {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"};
constexpr DotFont::Glyph c_T = {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "};
constexpr DotFont::Glyph c_P = {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "};
} // namespace

// The result points into constant tables, so it stays valid and must not be freed. Lower-case
// letters are not matched and give nullptr.
const DotFont::Glyph* DotFont::Find(char _Character)
{
    if (_Character >= '0' && _Character <= '9')
        return &c_Digits[size_t(_Character - '0')];
    switch (_Character)
    {
    case 'S': return &c_S;
    case 'I': return &c_I;
    case 'D': return &c_D;
    case 'E': return &c_E;
    case 'T': return &c_T;
    case 'P': return &c_P;
    default: return nullptr;
    }
}

std::shared_ptr<Mesh> DotFont::DigitMesh(int _Digit)
{
    static std::array<std::shared_ptr<Mesh>, 10> s_Meshes;
    // Out-of-range input is clamped rather than refused: 12 shows as 9 and -3 as 0.
    const size_t index = size_t(std::clamp(_Digit, 0, 9));
    if (s_Meshes[index])
        return s_Meshes[index];
    auto box = MeshBuilder::Box();
    auto mesh = std::make_shared<Mesh>("Digit" + std::to_string(index));
    // Seven rows share a height of one unit, so the five columns span 5/7, about 0.71.
    const float dot = 1.0f / float(c_Rows);
    const Glyph& glyph = c_Digits[index];
    for (int row = 0; row < c_Rows; ++row)
        for (int column = 0; column < c_Columns; ++column)
            if (glyph[size_t(row)][size_t(column)] == '#')
            {
                // Column 2 and row 3 are the middle of the grid and land on the origin. Row 0
                // gives y = 3/7, so the pattern's first row ends up on top.
                const glm::vec3 centre((float(column) - 2.0f) * dot, (3.0f - float(row)) * dot, 0.0f);
                // The box is scaled before it is moved, so its centre is unaffected. The factor
                // 0.95 leaves a thin gap between neighbouring dots.
                mesh->Append(*box, glm::scale(glm::translate(glm::mat4(1.0f), centre), glm::vec3(dot * 0.95f, dot * 0.95f, 0.1f)));
            }
    s_Meshes[index] = mesh;
    return mesh;
}
} // namespace Sidestep
