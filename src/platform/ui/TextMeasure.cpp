/*
 * Measures lines with the font UISystem would draw them in, and answers 0 until Ready holds.
 */
#include "platform/ui/TextMeasure.h"

#include "platform/engine/Engine.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Window.h"

#include <imgui.h>

namespace Sidestep
{
bool TextMeasure::Ready()
{
    // The order matters: Current needs an engine and GetIO needs an ImGui context, so each is
    // checked first.
    return Engine::HasCurrent() && Engine::Current().GetSystem<Window>() && ImGui::GetCurrentContext() && ImGui::GetIO().Fonts->IsBuilt();
}

void TextMeasure::RequestGlyphs(std::string_view _Utf8) { UISystem::Ensure().RequestGlyphs(_Utf8); }

float TextMeasure::LineWidth(std::string_view _Line, float _DisplaySize)
{
    if (!Ready() || _Line.empty())
        return 0.0f;
    ImFont* font = UISystem::Ensure().Font(_DisplaySize);
    // The huge maximum width and zero wrap width keep the line whole; the end pointer is given
    // because a string_view need not end in a null.
    return font->CalcTextSizeA(_DisplaySize, 1e6f, 0.0f, _Line.data(), _Line.data() + _Line.size()).x;
}
} // namespace Sidestep
