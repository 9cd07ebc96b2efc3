/*
 * Assembles the rows both result screens have in common and returns plain pointers for the calling
 * screen to go on with. The dim layer is made first so that the other parts draw over it. No click
 * handler is attached to the continue button here: that is left to the caller.
 */
#include "ui/ResultScreenParts.h"

#include "core/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/GameResultSubView.h"
#include "ui/StatsDisplayer.h"
#include "ui/UIFactory.h"

namespace Sidestep::ResultScreenParts
{
Skeleton Build(Transform& _Canvas, const std::string& _Name, const std::string& _Ribbon)
{
    Skeleton skeleton;
    skeleton.m_Root = UIFactory::Fill(_Canvas, _Name, true);
    Transform& transform = skeleton.m_Root->GetTransform();
    Image* dim = UIFactory::AddImage(transform, "Dim", {}, {0.02f, 0.04f, 0.12f, 0.62f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    dim->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // Taps on the dimmed pitch behind the screen stop here.
    dim->m_RaycastTarget = true;
    UIFactory::AddRibbon(transform, "Ribbon", _Ribbon, {0.5f, 1.0f}, {0.0f, -220.0f}, {920.0f, 220.0f});

    skeleton.m_Result = GameResultSubView::Build(transform);
    skeleton.m_Result->GetComponent<UIElement>()->SetPosition({0.0f, c_ResultPanelY});
    skeleton.m_Stats = StatsDisplayer::Build(transform, "Stats", c_StatsY);
    // The name must go on ending in "ContinueButton": ScreenKeys finds the confirm button by that
    // suffix, whatever _Name is.
    skeleton.m_Continue = UIFactory::AddButton(transform, _Name + "ContinueButton", Tr("CONTINUE"), Palette::c_Green, {0.5f, 0.5f}, {0.0f, c_ContinueButtonY},
                                               {560.0f, 160.0f}, {}, 68.0f);
    return skeleton;
}
} // namespace Sidestep::ResultScreenParts
