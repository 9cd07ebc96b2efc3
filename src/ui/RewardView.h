#pragma once
// A notice of currency received, closed by its continue button.

#include "ui/View.h"

namespace Sidestep
{
class Image;
class Text;
class Transform;

class RewardView : public View<RewardView>
{
public:
    static RewardView* Build(Transform& _Canvas);

    void SetReward(int _Reward);
    void OnContinueButton();

    Ref<Text> m_TitleText;
    Ref<Text> m_DescText;
    Ref<GameObject> m_CurrencyGo;
    Ref<Image> m_CurrencyImage;
};
} // namespace Sidestep
