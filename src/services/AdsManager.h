#pragma once
// Places the ads of the result screens: the interstitial that precedes a new series and the rewarded
// video that grants the win bonus or extra time, through the publisher service.

#include "core/GamePhase.h"
#include "core/SingletonMB.h"
#include "platform/events/Event.h"

namespace Sidestep
{
class AdsManager : public SingletonMB<AdsManager>
{
public:
    // The interstitial; when it completes the game scene reloads and a fresh series starts from the menu.
    void ShowFS();
    // The rewarded video of the win (SUCCESS) or loss (FAILURE) screen.
    void ShowRV(GamePhase _GameState);

    // A refused or failed video: the win screen offers its bonus button again.
    Event<> OnBonusButtonOffered;
    // A watched video of the win screen (the bonus is granted) or of the loss screen (extra time starts).
    // The scene builder connects the ranking and the match.
    Event<> OnWinBonusWatched;
    Event<> OnExtraTimeWatched;

protected:
    void Start() override;
};
} // namespace Sidestep
