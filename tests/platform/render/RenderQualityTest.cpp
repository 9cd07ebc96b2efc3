// The quality level follows the driver: software rasterisers get the cheap look, GPUs the full one,
// and an explicit level always wins.

#include "platform/render/RenderQuality.h"

#include <gtest/gtest.h>

namespace Sidestep
{
namespace
{
// Each name is tried with all three levels, because the name may matter only under Auto: llvmpipe
// resolves to Low there, yet stays High when High is asked for.
TEST(RenderQualityTest, AutoPicksFromTheRendererNameAndAnExplicitLevelWins)
{
    struct Case
    {
        const char* m_Renderer;
        RenderQuality m_Auto;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", RenderQuality::Low},
        {"softpipe", RenderQuality::Low},
        {"Google SwiftShader", RenderQuality::Low},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", RenderQuality::High},
        {"Adreno (TM) 640", RenderQuality::High},
        {"Mali-G78", RenderQuality::High},
        {"", RenderQuality::High},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(RenderQualities::Resolve(RenderQuality::Auto, c.m_Renderer), c.m_Auto) << c.m_Renderer;
        EXPECT_EQ(RenderQualities::Resolve(RenderQuality::High, c.m_Renderer), RenderQuality::High) << c.m_Renderer;
        EXPECT_EQ(RenderQualities::Resolve(RenderQuality::Low, c.m_Renderer), RenderQuality::Low) << c.m_Renderer;
    }
    // Name and Parse must undo each other, Auto included, so that a level written as text reads
    // back as the same level.
    for (RenderQuality quality : {RenderQuality::Low, RenderQuality::High, RenderQuality::Auto})
        EXPECT_EQ(RenderQualities::Parse(RenderQualities::Name(quality)), quality);
    // Parse gives an empty optional for text it does not know, and the trailing space is not
    // trimmed away.
    EXPECT_FALSE(RenderQualities::Parse("LOW ").has_value());
}
} // namespace
} // namespace Sidestep
