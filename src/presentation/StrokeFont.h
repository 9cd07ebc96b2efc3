#pragma once
// The lettering the stadium paints on the grass (the yard numbers, the end-zone word): each glyph is a
// few pen strokes, curves drawn as fine polylines, laid down as flat bands with round joints. It reads as
// painted lettering from any distance and merges into the pitch's line mesh.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace Sidestep
{
class Mesh;

class StrokeFont
{
public:
    using Stroke = std::vector<glm::vec2>;
    using Glyph = std::vector<Stroke>;

    // A glyph is drawn in a box c_Width wide and 1 tall (x right, y up, origin at the bottom-left).
    static constexpr float c_Width = 0.62f;
    // The pen's width as a fraction of the glyph's height.
    static constexpr float c_Pen = 0.13f;
    // From one letter's left edge to the next.
    static constexpr float c_Advance = c_Width + 0.2f;

    // The digits 0-9 and the capitals A-Z; nullptr for anything else.
    static const Glyph* Find(char _Character);

    // Paints _Text lying on the ground at height _Y, centred on _Centre, tops of the letters towards _Up
    // (a unit vector in xz), _Height tall. _Disc is a flat unit disc (the joints), _Box a unit cube.
    static void Paint(Mesh& _Into, const Mesh& _Box, const Mesh& _Disc, std::string_view _Text, const glm::vec3& _Centre, const glm::vec3& _Up,
                      float _Height, float _Y);
};
} // namespace Sidestep
