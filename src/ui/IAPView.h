#pragma once
// The currency offer: a rewarded video for 200 currency. It ignores the phases and stays until
// closed; the currency display's "+" opens it, and so does the shop when the balance is short.

#include "progression/Wallet.h"
#include "ui/View.h"

namespace Sidestep
{
class Transform;

class IAPView : public View<IAPView>
{
public:
    static constexpr int c_VideoReward = Wallet::c_VideoBonus;

    static IAPView* Build(Transform& _Canvas);

    void onAdShowAdd();
    void OnClose();
};
} // namespace Sidestep
