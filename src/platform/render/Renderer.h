#pragma once
// Draws the running scene's renderers as the main camera sees them into the bound framebuffer.
// Created by the Window once a GLES3 context exists; all GL objects it makes die with it.

#include <memory>

namespace Sidestep
{
class Renderer
{
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws one frame of _Width x _Height pixels.
    void RenderFrame(int _Width, int _Height);

    // Draw calls issued by the last RenderFrame (the budget is well under 100).
    int DrawCalls() const { return m_DrawCalls; }

private:
    int m_DrawCalls = 0;
};
} // namespace Sidestep
