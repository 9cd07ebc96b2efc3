// The low level's shadows (and any level's on a software rasteriser): casters flattened along the key
// light onto the ground. Read back from a real frame: the ground under a caster keeps the share of
// light the shadow leaves, overlapping casters darken it once, and the ground beside it is untouched.
// The same frames show the work the low level leaves out changing no pixel: a caster outside the view
// still throws its shadow into it, and a sky the floor hides everywhere is not drawn; a texture far
// away reads as its mip levels' average.

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/window/Window.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Sidestep::Testing
{
namespace
{
class PlanarShadowTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        RenderSettings::Reset();
        m_Window = AddOffscreenWindow(*m_Engine, 270, 480);
        ASSERT_NE(m_Window, nullptr);
        m_Window->GetRenderer().SetQuality(RenderQuality::Low);
        GameObject* ground = GameObject::Create("Ground");
        ground->AddComponent<MeshRenderer>(MeshBuilder::Plane(), Material::Create("Ground", {0.3f, 0.6f, 0.3f, 1.0f}))->SetCastShadows(false);
        ground->GetTransform().SetPosition({0.0f, 0.04f, 0.0f});
        ground->GetTransform().SetLocalScale({600.0f, 1.0f, 600.0f});
        // From above and behind the camera's view: the shadow falls 30 / tan(60°) ahead of the caster.
        GameObject* sun = GameObject::Create("Sun");
        sun->GetTransform().SetEulerAngles({60.0f, 0.0f, 0.0f});
        m_Light = sun->AddComponent<Light>();
        GameObject* eye = GameObject::Create("Camera");
        // Looking down on the shadow from past it, so that the caster stands clear of it in the picture.
        eye->GetTransform().SetPosition({0.0f, 200.0f, 60.0f});
        eye->GetTransform().LookAt({0.0f, 0.0f, 17.0f});
        m_Camera = eye->AddComponent<Camera>();
        m_Camera->SetMain(true);
        m_Camera->SetClipPlanes(2.0f, 2000.0f);
    }

    GameObject* Caster(const glm::vec3& _Position)
    {
        GameObject* box = GameObject::Create("Caster");
        box->AddComponent<MeshRenderer>(MeshBuilder::Box(), Material::Create("Caster", {0.8f, 0.2f, 0.2f, 1.0f}));
        box->GetTransform().SetPosition(_Position);
        box->GetTransform().SetLocalScale({12.0f, 12.0f, 12.0f});
        return box;
    }

    // The RGB pixels of the next frame, top row first; empty if it cannot be read.
    std::vector<stbi_uc> Frame()
    {
        Frames(1);
        TempDir folder;
        const std::string path = folder.Path() + "/frame.png";
        std::string error;
        EXPECT_TRUE(m_Window->SaveScreenshot(path, error)) << error;
        int channels = 0;
        stbi_uc* pixels = stbi_load(path.c_str(), &m_Width, &m_Height, &channels, 3);
        if (!pixels)
            return {};
        std::vector<stbi_uc> frame(pixels, pixels + size_t(m_Width) * size_t(m_Height) * 3);
        stbi_image_free(pixels);
        return frame;
    }

    // The red channel of the next frame at the screen point of _World.
    int RedAt(const glm::vec3& _World)
    {
        const std::vector<stbi_uc> frame = Frame();
        const glm::vec3 screen = m_Camera->WorldToScreenPoint(_World);
        const int x = int(screen.x);
        const int y = m_Height - 1 - int(screen.y);
        return !frame.empty() && x >= 0 && y >= 0 && x < m_Width && y < m_Height ? frame[(size_t(y) * size_t(m_Width) + size_t(x)) * 3] : -1;
    }

    Window* m_Window = nullptr;
    Light* m_Light = nullptr;
    Camera* m_Camera = nullptr;
    int m_Width = 0;
    int m_Height = 0;
};

TEST_F(PlanarShadowTest, TheGroundUnderACasterKeepsTheUnshadowedShareOnceAndTheGroundBesideIsUntouched)
{
    const glm::vec3 caster(0.0f, 30.0f, 0.0f);
    const glm::vec3 shadowCentre(0.0f, 0.04f, 30.0f / std::tan(glm::radians(60.0f)));
    const glm::vec3 beside(60.0f, 0.04f, shadowCentre.z);
    const int bare = RedAt(shadowCentre);
    const int bareBeside = RedAt(beside);
    ASSERT_GT(bare, 40);

    GameObject* first = Caster(caster);
    const int shadowed = RedAt(shadowCentre);
    EXPECT_NEAR(RedAt(beside), bareBeside, 1) << "no shadow where no caster is";

    // Without fog or rim at this distance, the frame's red is the ground's times the share the key
    // light's shadow leaves: ambient plus the direct light times (1 - strength), over both.
    const RenderSettings& settings = RenderSettings::Current();
    const float direct = m_Light->m_Color.x * m_Light->m_Intensity * std::sin(glm::radians(60.0f));
    const float keep = (settings.m_AmbientSky.x + direct * (1.0f - m_Light->m_ShadowStrength)) / (settings.m_AmbientSky.x + direct);
    EXPECT_NEAR(float(shadowed), float(bare) * keep, 0.06f * float(bare)) << "bare " << bare << ", shadowed " << shadowed;

    // A second caster whose shadow covers the same ground: the stencil darkens each pixel once.
    Caster(caster + glm::vec3(2.0f, 3.0f, 0.0f));
    EXPECT_NEAR(RedAt(shadowCentre), shadowed, 1);

    // A caster that casts no shadow, or a light without shadows, leaves the ground bare.
    m_Light->m_Shadows = false;
    EXPECT_NEAR(RedAt(shadowCentre), bare, 1);
    m_Light->m_Shadows = true;
    GameObject::Destroy(first);
    Frames(1);
    EXPECT_NEAR(RedAt(shadowCentre), shadowed, 1) << "the second caster alone";
}

TEST_F(PlanarShadowTest, ACasterOutsideTheViewStillShadowsTheGroundInIt)
{
    // High above the camera, which looks down on where its shadow falls.
    const glm::vec3 caster(0.0f, 300.0f, 0.0f);
    const glm::vec3 shadowCentre(0.0f, 0.04f, 300.0f / std::tan(glm::radians(60.0f)));
    m_Camera->GetTransform().SetPosition(shadowCentre + glm::vec3(0.0f, 120.0f, 30.0f));
    m_Camera->GetTransform().LookAt(shadowCentre);
    const int bare = RedAt(shadowCentre);
    Caster(caster)->GetTransform().SetLocalScale({40.0f, 12.0f, 40.0f});
    const int shadowed = RedAt(shadowCentre);
    EXPECT_EQ(m_Window->GetRenderer().OutOfView(), 1) << "the caster is left out of the main pass";
    EXPECT_LT(shadowed, bare * 0.9f) << "bare " << bare << ", shadowed " << shadowed;
}

TEST_F(PlanarShadowTest, ACasterWhoseShadowFallsOutOfTheViewIsNotDrawnAtAll)
{
    const glm::vec3 shadowCentre(0.0f, 0.04f, 30.0f / std::tan(glm::radians(60.0f)));
    Caster({0.0f, 30.0f, 0.0f});
    const int shadowed = RedAt(shadowCentre);
    EXPECT_EQ(m_Window->GetRenderer().ShadowCasters(), 1);
    // Behind the camera, inside the light's box: neither it nor its shadow, further behind, shows.
    Caster({0.0f, 30.0f, 150.0f});
    EXPECT_EQ(RedAt(shadowCentre), shadowed);
    EXPECT_EQ(m_Window->GetRenderer().OutOfView(), 1);
    EXPECT_EQ(m_Window->GetRenderer().ShadowCasters(), 1) << "its shadow is left out too";
    // High above and ahead of the camera, out of the view too, but its shadow falls in it: it casts.
    Caster({0.0f, 300.0f, shadowCentre.z - 300.0f / std::tan(glm::radians(60.0f))})->GetTransform().SetLocalScale({40.0f, 12.0f, 40.0f});
    Frames(1);
    EXPECT_EQ(m_Window->GetRenderer().OutOfView(), 2);
    EXPECT_EQ(m_Window->GetRenderer().ShadowCasters(), 2);
    // A wide one whose shadow's middle lies far to the side, out of the view, and its end in it: it casts.
    Caster({650.0f, 300.0f, shadowCentre.z - 300.0f / std::tan(glm::radians(60.0f))})->GetTransform().SetLocalScale({1300.0f, 12.0f, 40.0f});
    Frames(1);
    EXPECT_EQ(m_Window->GetRenderer().ShadowCasters(), 3);
}

TEST_F(PlanarShadowTest, WhereTheFloorFillsTheViewTheSkyIsLeftOutAndThePictureStaysTheSame)
{
    // The ground of the fixture, 600 x 600 at 0.04; the settings' floor says so (the sky is tested
    // against the floor's height, just under the ground's).
    const auto withFloor = [&](bool _Floor) {
        RenderSettings::Current().m_FloorHalfSize = _Floor ? glm::vec2(300.0f) : glm::vec2(0.0f);
        RenderSettings::Current().m_FloorHeight = 0.0f;
        std::vector<stbi_uc> frame = Frame();
        return std::pair{frame, m_Window->GetRenderer().DrawCalls()};
    };
    struct View
    {
        const char* m_Name;
        glm::vec3 m_Position;
        glm::vec3 m_Target;
        bool m_SkyHidden;
    };
    for (const View& view : {View{"down on the ground", {0.0f, 200.0f, 60.0f}, {0.0f, 0.0f, 17.0f}, true},
                             View{"down past the floor's edge", {280.0f, 150.0f, 0.0f}, {320.0f, 0.0f, 0.0f}, false},
                             View{"the horizon", {0.0f, 20.0f, 0.0f}, {0.0f, 20.0f, 100.0f}, false}})
    {
        m_Camera->GetTransform().SetPosition(view.m_Position);
        m_Camera->GetTransform().LookAt(view.m_Target);
        const auto [drawn, drawnCalls] = withFloor(false);
        const auto [hidden, hiddenCalls] = withFloor(true);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(hiddenCalls, drawnCalls - (view.m_SkyHidden ? 1 : 0)) << view.m_Name;
        EXPECT_TRUE(drawn == hidden) << view.m_Name << ": the same picture with or without the sky";
    }
}

TEST_F(PlanarShadowTest, AFineTextureSeenFromAfarReadsAsItsAverage)
{
    // One-texel checks, so small on screen that the mip levels are all that is read: they average
    // black and white to the grey of a plain texture. A level left unaveraged reads black or white.
    const auto groundOf = [&](bool _Checked) {
        auto texture = std::make_shared<Texture>(_Checked ? "Checks" : "Grey", 64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                texture->SetPixel(x, y, _Checked ? glm::vec4(glm::vec3((x + y) % 2 == 0 ? 1.0f : 0.0f), 1.0f) : glm::vec4(glm::vec3(128.0f / 255.0f), 1.0f));
        texture->Apply();
        auto material = Material::Create("Ground", glm::vec4(1.0f));
        material->SetMainTexture(texture);
        GameObject* ground = GameObject::Create("FineGround");
        ground->AddComponent<MeshRenderer>(MeshBuilder::Plane(400.0f, 400.0f), material)->SetCastShadows(false);
        ground->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
        ground->GetTransform().SetLocalScale({600.0f, 1.0f, 600.0f});
        return ground;
    };
    m_Light->m_Shadows = false;
    for (RenderQuality level : {RenderQuality::Low, RenderQuality::High})
    {
        m_Window->GetRenderer().SetQuality(level);
        GameObject* grey = groundOf(false);
        const int plain = RedAt({0.0f, 1.0f, 17.0f});
        GameObject::Destroy(grey);
        GameObject* checks = groundOf(true);
        const int averaged = RedAt({0.0f, 1.0f, 17.0f});
        GameObject::Destroy(checks);
        ASSERT_GT(plain, 20);
        EXPECT_NEAR(averaged, plain, 3) << (level == RenderQuality::Low ? "low" : "high");
    }
}
} // namespace
} // namespace Sidestep::Testing
