#pragma once
// The screen of the MAIN_MENU phase: the user's rank (emblem, name, experience inside the rank and
// its bar), the nickname, and the buttons that start a match and open the shop (with a badge while
// the shop holds items not yet seen). The rank is read afresh each time the menu shows.

#include "core/GamePhase.h"
#include "ui/View.h"

namespace Sidestep
{
class Button;
class Image;
class InventoryManager;
class RankingManager;
class Slider;
class Text;
class Transform;

class MainMenuView : public View<MainMenuView>
{
public:
    static MainMenuView* Build(Transform& _Canvas);

    void OnGamePhaseChanged(GamePhase _Gamephase) override;
    void Show() override;
    void OnPlayButton();
    void OnShopButton();

    Ref<Image> m_RankImg;
    Ref<Image> m_RankBanner;
    Ref<Text> m_RankNameText;
    Ref<Text> m_XpText;
    Ref<Slider> m_ProgressBar;
    Ref<GameObject> m_ShopNovelty;
    Ref<Button> m_PlayButton;
    Ref<Button> m_ShopButton;

protected:
    void Awake() override;

private:
    Ref<InventoryManager> m_Inventory;
    Ref<RankingManager> m_RankingManager;
};
} // namespace Sidestep
