#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "presentation/StrokeFont.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace Sidestep
{
namespace
{
// Painted lettering: every character the pitch paints is pen strokes inside its box, curves in fine
// steps, never a grid of blocks.
TEST(StrokeFontTest, EveryPaintedCharacterIsSmoothStrokesInsideItsBox)
{
    const std::string painted = "0123456789SIDESTEP";
    for (const char character : painted)
    {
        SCOPED_TRACE(std::string(1, character));
        const StrokeFont::Glyph* glyph = StrokeFont::Find(character);
        ASSERT_NE(glyph, nullptr);
        ASSERT_FALSE(glyph->empty());
        for (const StrokeFont::Stroke& stroke : *glyph)
        {
            ASSERT_GE(stroke.size(), 2u);
            for (size_t i = 0; i < stroke.size(); ++i)
            {
                EXPECT_GE(stroke[i].x, -0.05f);
                EXPECT_LE(stroke[i].x, StrokeFont::c_Width + 0.05f);
                EXPECT_GE(stroke[i].y, -0.05f);
                EXPECT_LE(stroke[i].y, 1.05f);
            }
        }
    }
    // The round characters are curves: many fine steps, none longer than a tenth of the height.
    for (const char character : std::string("0368SDP"))
    {
        SCOPED_TRACE(std::string(1, character));
        size_t curved = 0;
        for (const StrokeFont::Stroke& stroke : *StrokeFont::Find(character))
            for (size_t i = 0; i + 1 < stroke.size(); ++i)
                curved += glm::length(stroke[i + 1] - stroke[i]) < 0.1f;
        EXPECT_GE(curved, 8u);
    }
    EXPECT_EQ(StrokeFont::Find('#'), nullptr);
}

// A word lies centred where it is painted, flat on the ground, its letters' tops the way asked.
TEST(StrokeFontTest, PaintedWordLiesCentredFlatAndReadsTheWayAsked)
{
    Mesh mesh("Word");
    const auto box = MeshBuilder::Box();
    const auto disc = MeshBuilder::Disc(12);
    StrokeFont::Paint(mesh, *box, *disc, "SIDESTEP", {0.0f, 0.0f, 500.0f}, {0.0f, 0.0f, 1.0f}, 50.0f, 0.12f);
    ASSERT_FALSE(mesh.Vertices().empty());
    glm::vec3 low(1e9f), high(-1e9f);
    for (const MeshVertex& vertex : mesh.Vertices())
    {
        const glm::vec3& point = vertex.m_Position;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    EXPECT_NEAR((low.x + high.x) * 0.5f, 0.0f, 2.0f) << "centred across";
    EXPECT_NEAR((low.z + high.z) * 0.5f, 500.0f, 2.0f) << "centred along";
    EXPECT_NEAR(high.z - low.z, 50.0f * (1.0f + StrokeFont::c_Pen), 1.0f) << "one letter tall, with the pen's width";
    EXPECT_GT(high.x - low.x, 6.0f * 50.0f) << "eight letters across";
    EXPECT_LT(high.y - low.y, 0.3f) << "flat on the ground";

    // A T read the way asked: its bar at the far end (towards _Up), its foot at the near end.
    for (const float up : {1.0f, -1.0f})
    {
        Mesh letter("T");
        StrokeFont::Paint(letter, *box, *disc, "T", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, up}, 50.0f, 0.0f);
        float barWidth = 0.0f, footWidth = 0.0f;
        for (const MeshVertex& vertex : letter.Vertices())
        {
            const float along = vertex.m_Position.z * up;
            if (along > 20.0f)
                barWidth = std::max(barWidth, std::abs(vertex.m_Position.x));
            else if (along < -20.0f)
                footWidth = std::max(footWidth, std::abs(vertex.m_Position.x));
        }
        EXPECT_GT(barWidth, 3.0f * footWidth) << up;
    }
}
} // namespace
} // namespace Sidestep
