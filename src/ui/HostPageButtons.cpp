#include "ui/HostPageButtons.h"

#include "core/Localization.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ADManager.h"
#include "ui/UIFactory.h"

#include <functional>

namespace Sidestep::HostPageButtons
{
namespace
{
void BindToBridge(Button& _Button, const char* _What, void (ADManager::*_Call)())
{
    _Button.onClick.Add([_What, _Call] {
        ADManager* bridge = ADManager::Instance();
        if (!bridge)
        {
            Log::Error(std::string("HostPageButtons: no host bridge (ADManager); cannot open ") + _What);
            return;
        }
        (bridge->*_Call)();
    });
}
void Caption(Button& _Button, const std::string& _Text)
{
    Text* caption = UIFactory::AddText(_Button.GetGameObject().GetTransform(), "Caption", _Text, 30.0f, Palette::c_White, {0.5f, 0.0f},
                                       {0.0f, -46.0f}, {260.0f, 40.0f});
    caption->m_Bold = true;
    caption->m_Outline = true;
}
} // namespace

Built Build(Transform& _Menu, Transform& _Settings)
{
    Built built;
    // The settings row at the top-left: vibration, sound, the publisher's privacy settings, then the
    // policy, short of the currency counter at the top-right.
    built.m_Privacy = UIFactory::AddButton(_Settings, "PrivacyButton", Tr("PRIVACY"), Palette::c_PanelLight, {0.0f, 1.0f}, {490.0f, -40.0f},
                                           {210.0f, 130.0f}, {}, 40.0f);
    // Beside the title, under the settings row on the left and under the currency counter on the
    // right: the publisher's other games, and leaving the game.
    built.m_MoreGames = UIFactory::AddIconButton(_Menu, "MoreGamesButton", "Cup", Palette::c_PanelLight, {0.0f, 1.0f}, {40.0f, -180.0f}, 110.0f);
    Caption(*built.m_MoreGames, Tr("MORE_GAMES"));
    built.m_Exit = UIFactory::AddIconButton(_Menu, "ExitButton", "Cross", Palette::c_Red, {1.0f, 1.0f}, {-40.0f, -180.0f}, 110.0f);
    Caption(*built.m_Exit, Tr("EXIT"));
    BindToBridge(*built.m_Privacy, "the privacy policy", &ADManager::showPrivacy);
    BindToBridge(*built.m_MoreGames, "the more-games page", &ADManager::OpenMoreGame);
    BindToBridge(*built.m_Exit, "the exit screen", &ADManager::ExitGame);
    return built;
}
} // namespace Sidestep::HostPageButtons
