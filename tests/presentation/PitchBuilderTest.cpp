// The stadium as the low quality level draws it must be the same stadium.
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "presentation/PitchBuilder.h"
#include "support/EngineFixture.h"

#include <glm/glm.hpp>

namespace Sidestep
{
namespace
{
class PitchBuilderTest : public Testing::EngineFixture
{
};

// Finds the field by its object's name and returns null if no renderer carries it, which the test
// asserts against before going on.
MeshRenderer* Field(const PitchBuilder::Result& _Stadium)
{
    for (MeshRenderer* renderer : _Stadium.m_Root->GetComponentsInChildren<MeshRenderer>())
        if (renderer->GetGameObject().Name() == "Field")
            return renderer;
    return nullptr;
}

// The low field reads no texture: its cells carry the mowing pattern in their tints. Each cell must
// be the mean of the painted field over the same ground, and the cells must cover the field once.
TEST_F(PitchBuilderTest, TheLowFieldIsThePaintedFieldsMowingInItsCellsTints)
{
    for (PitchStyle style : {PitchStyle::Night, PitchStyle::Day})
    {
        PitchLook look;
        look.m_Style = style;
        const PitchBuilder::Result stadium = PitchBuilder::Build({}, look);
        MeshRenderer* field = Field(stadium);
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->GetLowQualityMesh() && field->GetLowQualityMaterial());
        EXPECT_EQ(field->GetLowQualityMaterial()->MainTexture(), nullptr);
        const Texture& painted = *field->GetMaterial()->MainTexture();
        const std::vector<MeshVertex>& corners = field->GetLowQualityMesh()->Vertices();
        // The mesh stores four vertices of its own for each cell, so the loop below can step
        // through it four at a time.
        ASSERT_EQ(corners.size() % 4, 0u);
        float covered = 0.0f;
        for (size_t cell = 0; cell < corners.size(); cell += 4)
        {
            // The bounds start at the opposite ends, low at 1 and high at 0, so the first corner
            // replaces both.
            glm::vec2 low(1.0f);
            glm::vec2 high(0.0f);
            for (size_t i = cell; i < cell + 4; ++i)
            {
                // The mesh spans -0.5 to 0.5, so adding a half turns a corner into texture
                // coordinates: x = -0.5 becomes 0 and 0.5 becomes 1.
                low = glm::min(low, glm::vec2(corners[i].m_Position.x, corners[i].m_Position.z) + 0.5f);
                high = glm::max(high, glm::vec2(corners[i].m_Position.x, corners[i].m_Position.z) + 0.5f);
                EXPECT_EQ(corners[i].m_Tint, corners[cell].m_Tint) << "a cell is one shade, its edges sharp";
            }
            // Adds up the cells' areas on a field of area 1. A gap leaves the total short and an
            // overlap pushes it over.
            covered += (high.x - low.x) * (high.y - low.y);
            glm::vec3 sum(0.0f);
            int texels = 0;
            for (int y = 0; y < painted.Height(); ++y)
                for (int x = 0; x < painted.Width(); ++x)
                {
                    // Samples texel centres: in a texture 4 wide, texel 0 lies at 0.125. Centres
                    // exactly on a cell's edge are left out by the strict comparison.
                    const glm::vec2 at((float(x) + 0.5f) / float(painted.Width()), (float(y) + 0.5f) / float(painted.Height()));
                    if (at.x > low.x && at.x < high.x && at.y > low.y && at.y < high.y)
                    {
                        sum += glm::vec3(painted.GetPixel(x, y));
                        ++texels;
                    }
                }
            // Guards the division below, and fails for a cell too thin to hold a single texel
            // centre.
            ASSERT_GT(texels, 0);
            const glm::vec3 mean = sum / float(texels);
            // The drawn shade is the vertex tint times the material's colour, so the product is
            // what has to match the mean.
            const glm::vec3 tint = corners[cell].m_Tint * glm::vec3(field->GetLowQualityMaterial()->Color());
            // The tolerance is relative: a mean of length 0.5 allows a difference of 0.01, so dark
            // and bright styles are held to the same standard.
            EXPECT_LT(glm::length(tint - mean), 0.02f * glm::length(mean)) << "cell at " << low.x << ", " << low.y;
        }
        EXPECT_NEAR(covered, 1.0f, 1e-4f);
        GameObject::Destroy(stadium.m_Root);
    }
}
} // namespace
} // namespace Sidestep
