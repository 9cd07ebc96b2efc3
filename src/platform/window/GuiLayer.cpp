#include "platform/window/GuiLayer.h"

#include "platform/render/GL.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

namespace Sidestep
{
GuiLayer::GuiLayer(SDL_Window* _Window, void* _GlContext)
{
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // The game keeps no ImGui layout between launches: its preferences live in the save record.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(_Window, _GlContext);
    ImGui_ImplOpenGL3_Init("#version 300 es");
    // The back-end's device objects are made now rather than in its first frame: that first frame
    // would otherwise re-bake the atlas as RGBA from font data the UI has already released.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
}

GuiLayer::~GuiLayer()
{
    if (m_FontTexture)
        glDeleteTextures(1, &m_FontTexture);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void GuiLayer::ProcessEvent(const SDL_Event& _Event) { ImGui_ImplSDL2_ProcessEvent(&_Event); }

void GuiLayer::BeginFrame(int _Width, int _Height, float _ScaleX, float _ScaleY)
{
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The back-end takes the whole window; the game may have only a 9:16 part of it.
    ImGuiIO& io = ImGui::GetIO();
    io.DisplayFramebufferScale = ImVec2(_ScaleX, _ScaleY);
    io.DisplaySize = ImVec2(float(_Width) / _ScaleX, float(_Height) / _ScaleY);
    ImGui::NewFrame();
    m_InFrame = true;
}

void GuiLayer::EndFrameAndDraw()
{
    if (!m_InFrame)
        return;
    m_InFrame = false;
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool GuiLayer::WantsMouse() const { return ImGui::GetCurrentContext() && ImGui::GetIO().WantCaptureMouse; }

void GuiLayer::UploadFontAtlas(const unsigned char* _Alpha, int _Width, int _Height)
{
    // The back-end's own texture (RGBA, from the atlas it met first) goes; this one is a quarter of it.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    if (!m_FontTexture)
        glGenTextures(1, &m_FontTexture);
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, m_FontTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // ImGui's shader multiplies the vertex colour by the texel: white with the coverage as alpha.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _Width, _Height, 0, GL_RED, GL_UNSIGNED_BYTE, _Alpha);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, GLuint(previous));
    m_FontTextureBytes = size_t(_Width) * size_t(_Height);
    ImGui::GetIO().Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(m_FontTexture)));
}
} // namespace Sidestep
