#include "app/parts/SceneParts.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UICanvas.h"
#include "ui/CurrencyView.h"
#include "ui/FailureView.h"
#include "ui/HostStandInScreens.h"
#include "ui/IAPView.h"
#include "ui/RankingView.h"
#include "ui/RewardView.h"
#include "ui/SuccessStarsView.h"
#include "ui/SuccessView.h"
#include "ui/TimeStopView.h"
#include "ui/UnlockPopupView.h"

namespace Sidestep::SceneParts
{
namespace
{
// The screens of this part lie over the match's screens.
constexpr int c_ResultCanvasOrder = 10;
} // namespace

void AddResultObjects()
{
    GameObject* canvas = GameObject::Create("ResultUI");
    canvas->AddComponent<UICanvas>()->m_SortOrder = c_ResultCanvasOrder;
    Transform& root = canvas->GetTransform();
    SuccessView::Build(root);
    FailureView::Build(root);
    RankingView::Build(root);
    CurrencyView::Build(root);
    IAPView::Build(root);
    RewardView::Build(root);
    SuccessStarsView::Build(root);
    // Over every screen of the game: an unlock shows wherever the user is.
    UnlockPopupView::Build(root);
    // Last: the host's screens cover the game's.
    HostStandInScreens::Build(root);
}
} // namespace Sidestep::SceneParts
