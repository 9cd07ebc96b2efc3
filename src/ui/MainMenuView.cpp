/*
 * Builds the menu's widgets once, then refills the ones that show progress each time the menu
 * phase begins. A phase change calls Show or Hide; Show reads the ranking and the inventory and
 * copies the results into the widgets that Build stored in the view. The two main buttons only ask
 * for another phase, and the resulting phase change is what hides the menu. The nickname field
 * works apart from this view, through its own component.
 */
#include "ui/MainMenuView.h"

#include "core/Localization.h"
#include "match/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/InventoryManager.h"
#include "progression/RankingManager.h"
#include "services/ADManager.h"
#include "ui/NicknameInputField.h"
#include "ui/UIFactory.h"

namespace Sidestep
{
// The view is added after its widgets and gets their references only afterwards, so Awake must not
// count on them. The rank texts and the emblem set here are placeholders until the first Show.
MainMenuView* MainMenuView::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "MainMenuView", true);
    Transform& transform = root->GetTransform();
    // The pitch stays visible behind the menu, dimmed so the menu reads first.
    Image* dim = UIFactory::AddImage(transform, "Dim", {}, {0.02f, 0.04f, 0.12f, 0.45f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    dim->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});

    Text* title = UIFactory::AddText(transform, "Title", Tr("GAME_TITLE"), 150.0f, Palette::c_White, {0.5f, 1.0f}, {0.0f, -180.0f}, {1000.0f, 180.0f});
    title->m_Bold = true;
    title->m_Outline = true;
    title->m_OutlineColor = {0.05f, 0.1f, 0.3f, 0.9f};
    Text* strap = UIFactory::AddText(transform, "Strapline", Tr("STRAPLINE"), 46.0f, Palette::c_Yellow, {0.5f, 1.0f}, {0.0f, -350.0f}, {900.0f, 60.0f});
    strap->m_Outline = true;

    Image* card = UIFactory::AddPanel(transform, "RankCard", Palette::c_Panel, {0.5f, 1.0f}, {0.0f, -440.0f}, {820.0f, 500.0f}, 44.0f);
    Transform& cardTransform = card->GetTransform();
    Image* emblem = UIFactory::AddImage(cardTransform, "RankEmblem", "Rank_Rookie", Palette::c_White, {0.5f, 1.0f}, {0.0f, -30.0f}, {190.0f, 220.0f});
    Image* banner = UIFactory::AddPanel(cardTransform, "RankBanner", Palette::c_Muted, {0.5f, 1.0f}, {0.0f, -262.0f}, {560.0f, 96.0f}, 48.0f);
    Text* rankName = UIFactory::AddText(banner->GetTransform(), "RankName", "", 58.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f},
                                        {560.0f, 96.0f});
    rankName->m_Bold = true;
    rankName->m_Outline = true;
    rankName->m_OutlineColor = {0.0f, 0.0f, 0.0f, 0.35f};
    Slider* bar = GameObject::Create("XpBar", &cardTransform)->AddComponent<Slider>();
    // The pivot is the bar's bottom edge, so it spans 44 to 88 units above the bottom of the card
    // and stays just under the experience text, which is placed at 96.
    bar->SetAnchor({0.5f, 0.0f}).SetPivot({0.5f, 0.0f}).SetPosition({0.0f, 44.0f}).SetSize({640.0f, 44.0f});
    Text* xp = UIFactory::AddText(cardTransform, "XpText", "0/0", 42.0f, Palette::c_White, {0.5f, 0.0f}, {0.0f, 96.0f}, {640.0f, 50.0f});
    xp->m_Bold = true;

    Text* nicknameLabel = UIFactory::AddText(transform, "NicknameLabel", Tr("NICKNAME"), 38.0f, Palette::c_Muted, {0.5f, 0.5f}, {0.0f, -40.0f}, {640.0f, 50.0f});
    nicknameLabel->m_Outline = true;
    GameObject* fieldNode = GameObject::Create("NicknameField", &transform);
    // The InputField has to be added before NicknameInputField, whose Awake looks for it on the
    // same object and leaves the field unwired when it finds none.
    InputField* field = fieldNode->AddComponent<InputField>();
    field->SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetPosition({0.0f, -135.0f}).SetSize({640.0f, 120.0f});
    field->m_Placeholder = Tr("YOU");
    fieldNode->AddComponent<NicknameInputField>();

    Button* play = UIFactory::AddButton(transform, "PlayButton", Tr("PLAY"), Palette::c_Green, {0.5f, 0.0f}, {0.0f, 420.0f}, {660.0f, 210.0f}, "Icon_Play", 96.0f);
    Button* shop = UIFactory::AddButton(transform, "ShopButton", Tr("SHOP"), Palette::c_Blue, {0.5f, 0.0f}, {0.0f, 210.0f}, {460.0f, 140.0f}, "Icon_Shop", 64.0f);
    // The badge is a child of the shop button, so it moves and hides with it. Its mark is a child
    // in turn, so switching the circle off in Show removes both.
    Image* novelty = UIFactory::AddImage(shop->GetTransform(), "Novelty", "Circle", Palette::c_Red, {1.0f, 1.0f}, {18.0f, 18.0f}, {64.0f, 64.0f});
    Text* bang = UIFactory::AddText(novelty->GetTransform(), "Mark", "!", 48.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
    bang->m_Bold = true;

    MainMenuView* view = root->AddComponent<MainMenuView>();
    view->m_RankImg = emblem;
    view->m_RankBanner = banner;
    view->m_RankNameText = rankName;
    view->m_XpText = xp;
    view->m_ProgressBar = bar;
    view->m_ShopNovelty = &novelty->GetGameObject();
    view->m_PlayButton = play;
    view->m_ShopButton = shop;
    // The captured Ref is tested at each click, so a button that outlives the view calls nothing.
    play->onClick.Add([view = Ref<MainMenuView>(view)] {
        if (view)
            view->OnPlayButton();
    });
    shop->onClick.Add([view = Ref<MainMenuView>(view)] {
        if (view)
            view->OnShopButton();
    });
    return view;
}

void MainMenuView::Awake()
{
    View::Awake();
    m_Inventory = &InventoryManager::Required();
    m_RankingManager = &RankingManager::Required();
}

void MainMenuView::OnGamePhaseChanged(GamePhase _Gamephase)
{
    if (_Gamephase == GamePhase::MAIN_MENU)
        Show();
    else
        Hide();
}

// Everything shown comes from one RankingInfo, so name, colour, emblem, text and bar agree with
// each other. Experience gained while the menu is already up appears only at the next Show.
void MainMenuView::Show()
{
    View::Show();
    const RankingManager* ranking = m_RankingManager.Get();
    // Without a ranking the old contents stay, and the shop badge is not refreshed either.
    if (!ranking)
        return;
    const RankingInfo rank = ranking->Rank(RankingManager::XP());
    if (Text* name = m_RankNameText.Get())
        name->m_Text = rank.Label();
    if (Image* banner = m_RankBanner.Get())
        banner->m_Color = rank.RankColor;
    if (Image* emblem = m_RankImg.Get())
        emblem->m_Sprite = rank.SpriteRank;
    // The text counts inside the current rank: with Xp at 30 and XpToReach at 100 it reads
    // "30/100".
    if (Text* xp = m_XpText.Get())
        xp->m_Text = std::to_string(rank.Xp) + "/" + std::to_string(rank.XpToReach);
    // Set without notifying, because this is a display update and not a change made by the user.
    if (Slider* bar = m_ProgressBar.Get())
        bar->SetValueWithoutNotify(rank.Progress());
    // A missing inventory hides the badge. Since this runs at each Show, coming back from the shop
    // updates it.
    if (GameObject* badge = m_ShopNovelty.Get())
        badge->SetActive(m_Inventory && m_Inventory->ContainsNovelty());
}

// StartGame comes before the phase change, so the match has been started by the time listeners
// hear of GAME.
void MainMenuView::OnPlayButton()
{
    GameManager::Required().StartGame();
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->ChangePhase(GamePhase::GAME);
}

void MainMenuView::OnShopButton()
{
    // The ad service is optional: without it the shop still opens.
    if (ADManager* ads = ADManager::Optional())
        ads->ShowCustom(false);
    if (FSMManager* fsm = m_FsmManager.Get())
        fsm->ChangePhase(GamePhase::SHOP);
}
} // namespace Sidestep
