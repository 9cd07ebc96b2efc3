#pragma once
// The screen of the SHOP phase. The shop's shelves are still to come: for now it tells the player so
// and takes them back to the menu, so the Shop button never leads to a screen with no way out.

#include "core/GamePhase.h"
#include "ui/View.h"

namespace Sidestep
{
class Button;
class Transform;

class ShopView : public View<ShopView>
{
public:
    static ShopView* Build(Transform& _Canvas);

    void OnGamePhaseChanged(GamePhase _Gamephase) override;
    void OnBackButton();

    Ref<Button> m_BackButton;
};
} // namespace Sidestep
