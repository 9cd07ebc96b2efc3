#include "ui/HostPageButtons.h"

#include "platform/log/Log.h"
#include "platform/ui/Button.h"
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
} // namespace

Built Build(Transform& _Menu, Transform& _Settings)
{
    Built built;
    // The settings row at the top-left: vibration, the publisher's privacy settings, then the policy.
    built.m_Privacy = UIFactory::AddButton(_Settings, "PrivacyButton", "PRIVACY", Palette::c_PanelLight, {0.0f, 1.0f}, {340.0f, -40.0f},
                                           {280.0f, 130.0f}, {}, 46.0f);
    // The top-right corner of the menu: leaving the game, and the publisher's other games under it.
    built.m_Exit = UIFactory::AddIconButton(_Menu, "ExitButton", "Cross", Palette::c_Red, {1.0f, 1.0f}, {-40.0f, -40.0f}, 130.0f);
    built.m_MoreGames = UIFactory::AddButton(_Menu, "MoreGamesButton", "MORE GAMES", Palette::c_PanelLight, {1.0f, 1.0f}, {-40.0f, -200.0f},
                                             {340.0f, 110.0f}, {}, 44.0f);
    BindToBridge(*built.m_Privacy, "the privacy policy", &ADManager::showPrivacy);
    BindToBridge(*built.m_MoreGames, "the more-games page", &ADManager::OpenMoreGame);
    BindToBridge(*built.m_Exit, "the exit screen", &ADManager::ExitGame);
    return built;
}
} // namespace Sidestep::HostPageButtons
