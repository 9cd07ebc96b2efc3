#include "platform/window/GuiLayer.h"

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
}

GuiLayer::~GuiLayer()
{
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

void GuiLayer::InvalidateFonts() { ImGui_ImplOpenGL3_DestroyFontsTexture(); }
} // namespace Sidestep
