#include "ui/SettingsView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/UserInfo.h"
#include "services/PublisherServices.h"
#include "ui/UIFactory.h"

namespace Sidestep
{
SettingsView* SettingsView::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "SettingsView", true);
    Transform& transform = root->GetTransform();
    Image* vibrationIcon = nullptr;
    Button* vibration = UIFactory::AddIconButton(transform, "VibrationButton", "Icon_Vibration", Palette::c_PanelLight, {0.0f, 1.0f}, {40.0f, -40.0f},
                                                 130.0f, &vibrationIcon);
    Button* gdpr = UIFactory::AddIconButton(transform, "GdprButton", "Icon_Privacy", Palette::c_PanelLight, {0.0f, 1.0f}, {190.0f, -40.0f}, 130.0f);

    SettingsView* view = root->AddComponent<SettingsView>();
    view->m_VibrationImage = vibrationIcon;
    view->m_VibrationButton = vibration;
    view->m_GdprButton = gdpr;
    vibration->onClick.Add([view = Ref<SettingsView>(view)] {
        if (view)
            view->OnVibrationButton();
    });
    gdpr->onClick.Add([view = Ref<SettingsView>(view)] {
        if (view)
            view->OnGdprButton();
    });
    return view;
}

void SettingsView::Awake()
{
    View::Awake();
    m_UserInfo = &UserInfo::Required();
}

void SettingsView::OnGamePhaseChanged(GamePhase _Gamephase)
{
    if (_Gamephase == GamePhase::MAIN_MENU)
        Show();
    else
        Hide();
}

void SettingsView::Show()
{
    View::Show();
    const UserInfo* user = m_UserInfo.Get();
    const bool vibration = user ? user->IsVibration() : UserInfo::c_DefaultVibration;
    if (Image* image = m_VibrationImage.Get())
        image->m_Sprite = vibration ? m_VibrationSprite : m_NoVibrationSprite;
}

void SettingsView::Hide() { View::Hide(); }

void SettingsView::OnVibrationButton()
{
    UserInfo* user = m_UserInfo.Get();
    if (!user)
        return;
    const bool on = !user->IsVibration();
    user->SetIsVibration(on);
    if (Image* image = m_VibrationImage.Get())
        image->m_Sprite = on ? m_VibrationSprite : m_NoVibrationSprite;
}

void SettingsView::OnGdprButton() { PublisherServices::ShowGDPRSettings(); }
} // namespace Sidestep
