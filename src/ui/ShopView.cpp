#include "ui/ShopView.h"

#include "core/FSMManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/UIFactory.h"

namespace Sidestep
{
ShopView* ShopView::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "ShopView", true);
    Transform& transform = root->GetTransform();
    UIFactory::AddPanel(transform, "Card", Palette::c_Panel, {0.5f, 0.5f}, {0.0f, 120.0f}, {860.0f, 620.0f}, 48.0f);
    UIFactory::AddText(transform, "Title", "SHOP", 120.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 300.0f}, {800.0f, 150.0f});
    UIFactory::AddText(transform, "Soon", "即将开放", 80.0f, Palette::c_Yellow, {0.5f, 0.5f}, {0.0f, 120.0f}, {800.0f, 110.0f});
    UIFactory::AddText(transform, "SoonLatin", "COMING SOON", 52.0f, Palette::c_Muted, {0.5f, 0.5f}, {0.0f, 10.0f}, {800.0f, 70.0f});
    Button* back = UIFactory::AddButton(transform, "BackButton", "BACK", Palette::c_Blue, {0.5f, 0.0f}, {0.0f, 210.0f}, {460.0f, 140.0f});

    ShopView* view = root->AddComponent<ShopView>();
    view->m_BackButton = back;
    back->onClick.Add([view = Ref<ShopView>(view)] {
        if (view)
            view->OnBackButton();
    });
    return view;
}

void ShopView::OnGamePhaseChanged(GamePhase _Gamephase)
{
    if (_Gamephase == GamePhase::SHOP)
        Show();
    else
        Hide();
}

void ShopView::OnBackButton()
{
    FSMManager::Required().ChangePhase(GamePhase::MAIN_MENU);
}
} // namespace Sidestep
