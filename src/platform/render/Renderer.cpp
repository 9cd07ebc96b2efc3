#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/GL.h"

namespace Sidestep
{
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::RenderFrame(int _Width, int _Height)
{
    m_DrawCalls = 0;
    glm::vec4 background{0.05f, 0.07f, 0.12f, 1.0f};
    if (Camera* camera = Camera::Main())
        background = camera->BackgroundColor();
    glViewport(0, 0, _Width, _Height);
    glClearColor(background.x, background.y, background.z, background.w);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
} // namespace Sidestep
