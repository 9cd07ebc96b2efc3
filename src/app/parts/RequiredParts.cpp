/*
 * Keeps one table of the parts the scene must have and checks the loaded scene against it. Each
 * entry pairs a type's name with two functions, one that throws when the part is missing and one
 * that returns null instead. The table holds functions, not components, so it stays valid when the
 * scene is reloaded.
 */
#include "app/parts/RequiredParts.h"

#include "ai/AIPersonalities.h"
#include "core/ActionDelayManager.h"
#include "core/FSMManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeName.h"
#include "presentation/CameraShake.h"
#include "presentation/FXManager.h"
#include "presentation/MainCamera.h"
#include "presentation/ScreenShaker.h"
#include "progression/InventoryManager.h"
#include "progression/RankingManager.h"
#include "progression/UserInfo.h"
#include "services/AdsManager.h"
#include "simulation/Ball.h"
#include "simulation/BallLink.h"
#include "simulation/MapManager.h"
#include "simulation/ShockWaveEvents.h"
#include "simulation/SimulationTuning.h"
#include "teams/PlayerManager.h"
#include "teams/TeamSpawnManager.h"
#include "ui/BallHUD.h"
#include "ui/CurrencyView.h"
#include "ui/FailureView.h"
#include "ui/GameModeView.h"
#include "ui/HostStandInScreens.h"
#include "ui/IAPView.h"
#include "ui/MainMenuView.h"
#include "ui/ProgressionView.h"
#include "ui/RankingView.h"
#include "ui/RewardView.h"
#include "ui/SettingsView.h"
#include "ui/ShopView.h"
#include "ui/SuccessStarsView.h"
#include "ui/SuccessView.h"
#include "ui/TimeStopView.h"

namespace Sidestep::SceneParts
{
namespace
{
// The lambdas capture nothing, which lets them convert to the plain function pointers of
// RequiredPart. The name is only a view, so the text behind TypeName must live as long as the
// table.
template <typename T>
RequiredPart Part()
{
    return {TypeName<T>(), [] { T::Required(); }, []() -> Component* { return T::Instance(); }};
}
} // namespace

// Built on the first call and shared by later ones. A part that exists only in some runs must stay
// out, or the check would stop the runs without it.
const std::vector<RequiredPart>& RequiredParts()
{
    // In the order the builder creates them. The player looks are only built with a window, so they
    // are not listed.
    static const std::vector<RequiredPart> s_Parts = {
        Part<FSMManager>(),        Part<ActionDelayManager>(), Part<AdsManager>(),      Part<UserInfo>(),
        Part<InventoryManager>(),  Part<SimulationTuning>(),   Part<MapManager>(),      Part<ShockWaveEvents>(),      Part<Ball>(),
        Part<BallLink>(),          Part<GameManager>(),        Part<GameModeManager>(), Part<RankingManager>(),
        Part<TeamSpawnManager>(),  Part<PlayerManager>(),      Part<AIPersonalities>(), Part<FXManager>(),
        Part<CameraShake>(),       Part<ScreenShaker>(),       Part<MainCamera>(),      Part<BallHUD>(),
        Part<ProgressionView>(),   Part<TimeStopView>(),       Part<GameModeView>(),    Part<MainMenuView>(),
        Part<SettingsView>(),      Part<ShopView>(),           Part<SuccessView>(),     Part<FailureView>(),
        Part<RankingView>(),       Part<CurrencyView>(),       Part<IAPView>(),         Part<RewardView>(),
        Part<SuccessStarsView>(),  Part<HostStandInScreens>(),
    };
    return s_Parts;
}

// Stops at the first missing part, because its check throws: with both Ball and BallLink absent,
// only Ball is named. Call it once all parts are created.
void CheckRequiredParts()
{
    for (const RequiredPart& part : RequiredParts())
        part.m_Check();
}
} // namespace Sidestep::SceneParts
