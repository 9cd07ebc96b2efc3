/*
 * Owns the off-window buffers a frame is drawn into and carries the picture from there to the
 * window or to memory. Resize must succeed first; then a frame goes BindForDrawing, draw calls,
 * Resolve, PresentTo, and ReadPixels may follow Resolve. With multisampling there are two
 * framebuffers and Resolve copies one into the other; without it both names mean the same
 * framebuffer. That equality is what Release and Resolve test to tell the two cases apart.
 */
#include "platform/render/FrameTarget.h"

#include "platform/render/GL.h"

#include <algorithm>

namespace Sidestep
{
// Deletes GL objects, so the context that made them must still be current.
FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release()
{
    // Single-sampled, the draw framebuffer is the resolve framebuffer under a second name and is
    // deleted once, below.
    if (m_DrawFramebuffer && m_DrawFramebuffer != m_ResolveFramebuffer)
        glDeleteFramebuffers(1, &m_DrawFramebuffer);
    if (m_ResolveFramebuffer)
        glDeleteFramebuffers(1, &m_ResolveFramebuffer);
    if (m_ColorRenderbuffer)
        glDeleteRenderbuffers(1, &m_ColorRenderbuffer);
    if (m_DepthRenderbuffer)
        glDeleteRenderbuffers(1, &m_DepthRenderbuffer);
    if (m_ResolveTexture)
        glDeleteTextures(1, &m_ResolveTexture);
    // Zeroed names make a second Release harmless; Resize calls it before building and the
    // destructor calls it again at the end.
    m_DrawFramebuffer = m_ResolveFramebuffer = m_ColorRenderbuffer = m_DepthRenderbuffer = m_ResolveTexture = 0;
    m_Width = m_Height = m_Samples = 0;
}

bool FrameTarget::Resize(int _Width, int _Height, int _Samples)
{
    _Width = std::max(_Width, 1);
    _Height = std::max(_Height, 1);
    // Cheap enough to call each frame. The size alone decides: a different _Samples at an
    // unchanged size keeps the present buffers.
    if (_Width == m_Width && _Height == m_Height && m_DrawFramebuffer)
        return true;
    Release();

    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // With a wish of 8 and a driver limit of 4 the loop below tries 4, 2 and 1; halving 1 gives 0,
    // which ends it and leads to the single-sampled path.
    int samples = std::clamp(_Samples, 0, int(maxSamples));

    glGenTextures(1, &m_ResolveTexture);
    glBindTexture(GL_TEXTURE_2D, m_ResolveTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _Width, _Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &m_ResolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_ResolveFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_ResolveTexture, 0);

    // Try the wished sample count, halving it until the driver accepts the framebuffer.
    for (; samples > 0; samples /= 2)
    {
        glGenFramebuffers(1, &m_DrawFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_DrawFramebuffer);
        glGenRenderbuffers(1, &m_ColorRenderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_ColorRenderbuffer);
        // The colour format must equal the resolve texture's GL_RGBA8, since ES 3.0 refuses a
        // multisample resolve between different formats.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, _Width, _Height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_ColorRenderbuffer);
        glGenRenderbuffers(1, &m_DepthRenderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_DepthRenderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, _Width, _Height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_DepthRenderbuffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        {
            m_Width = _Width;
            m_Height = _Height;
            m_Samples = samples;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return true;
        }
        // The next attempt generates new names into the same members, so the refused objects have
        // to go first or they would leak. Zeroing the members also leaves a clean start for the
        // single-sampled path.
        glDeleteFramebuffers(1, &m_DrawFramebuffer);
        glDeleteRenderbuffers(1, &m_ColorRenderbuffer);
        glDeleteRenderbuffers(1, &m_DepthRenderbuffer);
        m_DrawFramebuffer = m_ColorRenderbuffer = m_DepthRenderbuffer = 0;
    }

    // Without multisampling the frame is drawn straight into the resolved colour: a resolve would
    // only copy every pixel once more, a whole-screen pass on a software rasteriser.
    glBindFramebuffer(GL_FRAMEBUFFER, m_ResolveFramebuffer);
    // The resolve framebuffer gets a depth buffer in this case alone; as a mere copy target it
    // needs none.
    glGenRenderbuffers(1, &m_DepthRenderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_DepthRenderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _Width, _Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_DepthRenderbuffer);
    m_DrawFramebuffer = m_ResolveFramebuffer;
    m_Width = _Width;
    m_Height = _Height;
    m_Samples = 0;
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

void FrameTarget::BindForDrawing() const
{
    // PresentTo and ReadPixels leave framebuffer 0 bound, so this is needed before drawing again.
    // The viewport is set along with it because the window may have another size.
    glBindFramebuffer(GL_FRAMEBUFFER, m_DrawFramebuffer);
    glViewport(0, 0, m_Width, m_Height);
}

void FrameTarget::Resolve() const
{
    // The depth of this frame is never read again; telling the driver saves a store on tilers.
    if (m_DrawFramebuffer == m_ResolveFramebuffer)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, m_DrawFramebuffer);
        // Depth only: the colour attachment here is the finished picture that PresentTo and
        // ReadPixels still read.
        const GLenum discard[] = {GL_DEPTH_STENCIL_ATTACHMENT};
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, discard);
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_DrawFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_ResolveFramebuffer);
    // ES 3.0 wants identical source and target rectangles for a multisample resolve, so any
    // stretching waits for PresentTo.
    glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, m_Width, m_Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Invalidation acts on the framebuffer bound for drawing, which the blit had set to the
    // resolve target; without this rebind the finished picture would be discarded. It must come
    // after the blit, as the multisampled colour is undefined from then on.
    glBindFramebuffer(GL_FRAMEBUFFER, m_DrawFramebuffer);
    const GLenum discard[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_STENCIL_ATTACHMENT};
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 2, discard);
}

void FrameTarget::PresentTo(unsigned _Framebuffer, int _X, int _Y, int _Width, int _Height) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ResolveFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _Framebuffer);
    // At equal size each pixel is copied unchanged; linear filtering serves real scaling.
    const GLenum filter = (_Width == m_Width && _Height == m_Height) ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, m_Width, m_Height, _X, _Y, _X + _Width, _Y + _Height, GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool FrameTarget::ReadPixels(std::vector<uint8_t>& _Rgba) const
{
    if (!m_ResolveFramebuffer)
        return false;
    const size_t row = size_t(m_Width) * 4;
    // GL hands over the bottom row first, so the rows land here before being flipped.
    std::vector<uint8_t> bottomUp(row * size_t(m_Height));
    glBindFramebuffer(GL_FRAMEBUFFER, m_ResolveFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (glGetError() != GL_NO_ERROR)
        return false;
    // The caller's vector is touched only after the read succeeded; a failure leaves it as it was.
    _Rgba.resize(bottomUp.size());
    // With a height of 3, output row 0 comes from GL row 2 and output row 2 from GL row 0.
    for (int y = 0; y < m_Height; ++y)
        std::copy_n(bottomUp.data() + size_t(m_Height - 1 - y) * row, row, _Rgba.data() + size_t(y) * row);
    return true;
}
} // namespace Sidestep
