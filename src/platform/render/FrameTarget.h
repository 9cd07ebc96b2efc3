#pragma once
// The frame is drawn into our own framebuffer, not the window's: multisampled when the driver allows,
// resolved into a plain colour buffer that survives the swap (without multisampling it is drawn
// into that buffer directly). Screenshots read the resolved buffer, so they show exactly what was
// presented, with or without a display.

#include <cstdint>
#include <vector>

namespace Sidestep
{
class FrameTarget
{
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // (Re)creates the buffers when the size changes. _Samples is a wish; it is lowered to what the
    // driver supports, down to no multisampling.
    bool Resize(int _Width, int _Height, int _Samples);
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int Samples() const { return m_Samples; }

    void BindForDrawing() const;
    // Multisampled colour -> resolved colour (nothing to copy when single-sampled).
    void Resolve() const;
    // Resolved colour -> the window's framebuffer (0), stretched to _Width x _Height.
    void PresentTo(unsigned _Framebuffer, int _Width, int _Height) const { PresentTo(_Framebuffer, 0, 0, _Width, _Height); }
    void PresentTo(unsigned _Framebuffer, int _X, int _Y, int _Width, int _Height) const;
    // Resolved colour as tightly packed RGBA rows, top row first.
    bool ReadPixels(std::vector<uint8_t>& _Rgba) const;

private:
    void Release();

    unsigned m_DrawFramebuffer = 0;
    unsigned m_ColorRenderbuffer = 0;
    unsigned m_DepthRenderbuffer = 0;
    unsigned m_ResolveFramebuffer = 0;
    unsigned m_ResolveTexture = 0;
    int m_Width = 0;
    int m_Height = 0;
    int m_Samples = 0;
};
} // namespace Sidestep
