#pragma once
// The Dear ImGui context and its SDL2 / OpenGL ES 3 back-ends. There is one, owned by the Window;
// whoever draws with ImGui (the UI toolkit, the debug panel, world labels) does so inside the
// Window's OnGui event, where a frame is open.

struct SDL_Window;
union SDL_Event;

#include <cstddef>

namespace Sidestep
{
class GuiLayer
{
public:
    GuiLayer(SDL_Window* _Window, void* _GlContext);
    ~GuiLayer();
    GuiLayer(const GuiLayer&) = delete;
    GuiLayer& operator=(const GuiLayer&) = delete;

    void ProcessEvent(const SDL_Event& _Event);
    // _Width x _Height: the game's rectangle in drawable pixels, _Scale pixels per window point.
    void BeginFrame(int _Width, int _Height, float _ScaleX, float _ScaleY);
    void EndFrameAndDraw();
    // Replaces the font texture with an 8-bit one of these pixels (the atlas's coverage, drawn white
    // times the vertex colour). The caller may free its pixels afterwards.
    void UploadFontAtlas(const unsigned char* _Alpha, int _Width, int _Height);
    size_t FontTextureBytes() const { return m_FontTextureBytes; }
    // The pointer is over an ImGui window (the debug panel) as of the last frame.
    bool WantsMouse() const;

private:
    bool m_InFrame = false;
    unsigned int m_FontTexture = 0;
    size_t m_FontTextureBytes = 0;
};
} // namespace Sidestep
