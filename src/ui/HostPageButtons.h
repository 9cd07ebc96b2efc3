#pragma once
// The buttons that open the host application's own pages: the privacy policy from the settings (beside
// the publisher's privacy settings), the more-games page and exit from the main menu. They show and hide
// with the screen they are built into. A press reaches the host through the bridge; without the bridge
// the press is refused with an error in the log (the host pages cannot be reached at all).

namespace Sidestep
{
class Button;
class Transform;

namespace HostPageButtons
{
struct Built
{
    Button* m_Privacy = nullptr;
    Button* m_MoreGames = nullptr;
    Button* m_Exit = nullptr;
};

// _Menu and _Settings are the main menu's and the settings panel's roots.
Built Build(Transform& _Menu, Transform& _Settings);
} // namespace HostPageButtons
} // namespace Sidestep
