#pragma once
// The currency balance, top right, outside matches (menu, shop and result screens), with the "+"
// that opens the currency offer. Users of the cohort without purchases never see the balance.

#include "core/GamePhase.h"
#include "ui/View.h"

namespace Sidestep
{
class IAPView;
class ResultAnimation;
class Text;
class Transform;
class UserInfo;

class CurrencyView : public View<CurrencyView>
{
public:
    static CurrencyView* Build(Transform& _Canvas);

    void OnGamePhaseChanged(GamePhase _Gamephase) override;
    void Show() override;
    void SetCurrency(int _Count);
    void DisplayEarnCurrency(bool _IsDisplayed);
    // Shows the profile's balance as it is now.
    void RefreshBalance();
    void OnIAPButton();

    Ref<Text> m_CurrencyText;
    Ref<ResultAnimation> m_CurrencyAnimator;
    Ref<IAPView> m_IAPView;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<UserInfo> m_User;
    EventHandle m_CurrencyHandle = 0;
};
} // namespace Sidestep
