// What talks to what in the "Game" scene: every connection between its parts, made once all parts are
// created and before the first frame. A part reaches another only through a connection made here (an
// interface or an event its own module owns) or through a lookup of a part it requires.
//
// To plug in a new part: create it in its Add...Objects part, then connect it here.

#include "app/parts/DebugOptionSlots.h"
#include "app/parts/SceneParts.h"

#include "analytics/TrackingManager.h"
#include "core/FSMManager.h"
#include "core/Wiring.h"
#include "match/GameManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeName.h"
#include "platform/ui/Button.h"
#include "presentation/CameraShake.h"
#include "presentation/CelebrationManager.h"
#include "presentation/MainCamera.h"
#include "presentation/PlayerMarks.h"
#include "presentation/PossessionCues.h"
#include "presentation/SoundDirector.h"
#include "progression/InventoryManager.h"
#include "progression/RankingManager.h"
#include "progression/UserInfo.h"
#include "services/AdsManager.h"
#include "services/PublisherPhaseEffects.h"
#include "simulation/DodgeDetector.h"
#include "presentation/FXManager.h"
#include "simulation/PhysicBody.h"
#include "simulation/ShockWaveEvents.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"
#include "teams/StatsRecorder.h"
#include "simulation/Ball.h"
#include "teams/TeamGenerator.h"
#include "ui/FailureView.h"
#include "ui/IAPView.h"
#include "ui/FirstMatchHint.h"
#include "ui/PossessionBanner.h"
#include "ui/ProgressionView.h"
#include "ui/RankingView.h"
#include "ui/StatsDisplayer.h"
#include "ui/SuccessView.h"
#include "ui/SettingsView.h"
#include "ui/ShopView.h"
#include "ui/TimeStopView.h"
#include "ui/UIEvents.h"

namespace Sidestep::SceneParts
{
namespace
{
template <typename T>
T& Required(GameObject& _On)
{
    if (T* found = _On.GetComponent<T>())
        return *found;
    ReportMissingPart(std::string(TypeName<T>()) + " on " + _On.Name());
}

// Only the user's runner carries a recorder (the player manager adds it); the recorder counts the
// dodges its runner's own detector reports. Called once per user runner.
void CountUserDodges(Player& _User)
{
    GameObject& object = _User.GetGameObject();
    StatsRecorder* recorder = object.GetComponent<StatsRecorder>();
    if (!recorder)
        recorder = object.AddComponent<StatsRecorder>();
    if (DodgeDetector* detector = object.GetComponent<DodgeDetector>())
        detector->OnDodge.Add([recorder = Ref<StatsRecorder>(recorder), user = Ref<Player>(&_User)](Player* _Dodger) {
            if (recorder && _Dodger == user.Get())
                recorder->OnDodge();
        });
}

// The phases of a series in play, from the game's start to its result: their changes to the save (each
// tackle moves several items) wait for the series' end, which writes them all at once.
bool IsPlay(GamePhase _Phase)
{
    switch (_Phase)
    {
    case GamePhase::MAIN_MENU:
    case GamePhase::SHOP:
    case GamePhase::SUCCESS:
    case GamePhase::FAILURE:
        return false;
    default:
        return true;
    }
}

void DisplayStats(GamePhase _Result, Player& _User)
{
    const StatsRecorder* recorder = _User.GetGameObject().GetComponent<StatsRecorder>();
    const StatsInfo stats = recorder ? recorder->Stats() : StatsInfo{};
    StatsDisplayer* displayer = _Result == GamePhase::SUCCESS ? SuccessView::Required().Stats() : FailureView::Required().Stats();
    if (displayer)
        displayer->DisplayStats(stats);
}
} // namespace

void ConnectParts()
{
    FSMManager& phases = FSMManager::Required();
    GameManager& match = GameManager::Required();
    PlayerManager& players = PlayerManager::Required();
    RankingManager& ranking = RankingManager::Required();
    InventoryManager& inventory = InventoryManager::Required();
    AdsManager& ads = AdsManager::Required();
    ProgressionView& hud = ProgressionView::Required();
    RankingView& rankingView = RankingView::Required();
    MainCamera& camera = MainCamera::Required();
    CameraShake& shake = CameraShake::Required();

    TrackingManager* analytics = &TrackingManager::Required();
    DebugOptionSlots* debugPanel = Scene::Current().FindObjectOfType<DebugOptionSlots>();
    if (!debugPanel)
        ReportMissingPart("DebugOptionSlots");

    // The phase machine's publisher effects (connected to it in AddCoreObjects): the end-of-play report
    // reads the match's score and sends the result to analytics.
    PublisherPhaseEffects& publisher = Required<PublisherPhaseEffects>(phases.GetGameObject());
    publisher.ConnectScore(match);
    publisher.ConnectAnalytics(*analytics);

    // Saving: a new scene starts in the menu, where every change is written at the end of its frame.
    PreferenceStore::HoldFrameFlushes(false);
    phases.onGamePhaseChanged.Add([](GamePhase _Phase) { PreferenceStore::HoldFrameFlushes(IsPlay(_Phase)); });

    // The teams: named and auto-run per the debug panel, the next opponent picked from the series,
    // rebuilt banners at each game start.
    players.ConnectNameDisplay(*debugPanel);
    players.ConnectAutoRun(*debugPanel);
    if (TeamGenerator* generator = players.GetComponent<TeamGenerator>())
    {
        generator->ConnectSeriesProgress(match);
        generator->OnTeamDefined.Add([&hud](const TeamData& _Team) { hud.DisplayDebugInfo(_Team); });
    }
    match.OnGameStart.Add([&players] { players.OnGameStart(); });

    // Unlock progress: equips are reported to analytics; the tracker watches this match and its players.
    inventory.ConnectEquipAnalytics(*analytics);
    inventory.ConnectMatch(match);
    inventory.ConnectRoster(players);

    // The HUD shows the clock, the scores and the team banners; in a debug run also the opponent's name.
    match.OnClockShown.Add([&hud](int _TimeLeft, bool _IsGoldenGoal) { hud.SetProgression(_TimeLeft, _IsGoldenGoal); });
    match.OnScoreShown.Add([&hud](Team _Team, int _Score) { hud.SetTeamScore(_Team, _Score); });
    players.OnBannerShown.Add([&hud](Team _Team, const std::string& _Rank, const std::string& _Name) { hud.DisplayBanner(_Team, _Rank, _Name); });

    // Every shock wave shows its effect at its centre; around the user's runner time also slows.
    ShockWaveEvents::Required().OnShockWave.Add([&effects = FXManager::Required()](Player& _Centre, float _Radius) {
        effects.ShockWave(_Centre.GetGameObject(), _Radius, _Centre.GetPlayerType());
    });

    // The user's runner: the camera follows it and shakes on its heavy contacts, the results count its
    // dodges (in this order).
    players.OnUserCreated.Add([&camera, &shake](Player& _User) {
        camera.m_Player = &_User;
        if (PhysicBody* body = _User.GetGameObject().GetComponentInChildren<PhysicBody>(true))
            body->OnHeavyContact.Add([&shake] { shake.Shake(ShakePower::Heavy); });
    });
    players.OnUserCreated.Add(&CountUserDodges);

    // The result screens: statistics, the rank award, and what a watched rewarded video grants.
    players.OnStatsShown.Add(&DisplayStats);
    ranking.OnRankUpShown.Add([&rankingView](const RankUpInfo& _Info) { rankingView.DisplayEarnXp(_Info); });
    ads.OnWinBonusWatched.Add([&ranking] { ranking.RefreshXP(GamePhase::SUCCESS); });
    ads.OnExtraTimeWatched.Add([&match] { match.LoadExtraTime(); });
    // The extra-time offer's video button is the loss screen's rewarded video.
    if (Button* video = TimeStopView::Required().m_RvAnimBtn.Get())
        video->onClick.Add([] { FailureView::Required().OnShowRV(); });

    // The shop: a purchase the balance cannot pay opens the currency offer (which lies over the shop);
    // its tabs switch the shop stage's puppet between dancing (celebrations) and standing. The stages
    // exist only in a game that draws.
    ShopView& shop = ShopView::Required();
    shop.m_IAPView = &IAPView::Required();
    if (CelebrationManager* celebrations = CelebrationManager::Optional())
        shop.OnShopCategoryChange.Add([celebrations](EShopCategory _New, EShopCategory _Old) { celebrations->OnShopCategoryChanged(_New, _Old); });

    // The first match's words beside the hand, until the user's runner has carried the ball.
    FirstMatchHint* hint = Scene::Current().FindObjectOfType<FirstMatchHint>();
    if (!hint)
        ReportMissingPart("FirstMatchHint");
    hint->SetFirstMatch(UserInfo::Required().NbMatchPlayed() == 0);
    Ball::Required().OnBallHolderChange.Add([hint = Ref<FirstMatchHint>(hint), &players](Player* _NewHolder, Player*, float) {
        if (hint && _NewHolder && _NewHolder == players.User())
            hint->OnUserCarried();
    });

    // Possession: the cues hear the ball and the user's runner; each cue shows as a word, flashes the
    // runner's mark and (below) sounds. The marks exist only in a game that draws.
    PossessionCues* cues = Scene::Current().FindObjectOfType<PossessionCues>();
    PossessionBanner* banner = Scene::Current().FindObjectOfType<PossessionBanner>();
    if (!cues)
        ReportMissingPart("PossessionCues");
    if (!banner)
        ReportMissingPart("PossessionBanner");
    cues->Connect(Ball::Required(), phases);
    players.OnUserCreated.Add([cues = Ref<PossessionCues>(cues)](Player& _User) {
        if (cues)
            cues->SetUser(_User);
    });
    cues->OnCue.Add([banner = Ref<PossessionBanner>(banner)](PossessionCue _Cue) {
        if (banner)
            banner->Show(_Cue);
    });
    phases.onGamePhaseChanged.Add([banner = Ref<PossessionBanner>(banner)](GamePhase) {
        if (banner)
            banner->Hide();
    });
    if (PlayerMarks* marks = Scene::Current().FindObjectOfType<PlayerMarks>())
    {
        marks->Connect(players, Ball::Required(), phases);
        cues->OnCue.Add([marks = Ref<PlayerMarks>(marks)](PossessionCue _Cue) {
            if (marks)
                marks->Flash(PossessionCues::IsLoss(_Cue));
        });
    }

    // Sound, where the window made an audio system and AddSoundObjects its director: the director hears
    // the phases, the ball, the players and the ranks; the HUD's countdown, the settings' switch and
    // every button click reach it here.
    if (SoundDirector* director = Scene::Current().FindObjectOfType<SoundDirector>())
    {
        director->Connect(*Engine::Current().GetSystem<AudioSystem>(), phases, Ball::Required(), players, ranking);
        const Ref<SoundDirector> sound(director);
        hud.OnCountdownAlert.Add([sound](int _SecondsLeft) {
            if (sound)
                sound->OnCountdownAlert(_SecondsLeft);
        });
        SettingsView::Required().OnSoundChanged.Add([sound](bool _On) {
            if (sound)
                sound->SetSoundOn(_On);
        });
        cues->OnCue.Add([sound](PossessionCue _Cue) {
            if (sound)
                sound->OnPossessionCue(PossessionCues::IsLoss(_Cue));
        });
        UIEvents* clicks = Scene::Current().FindObjectOfType<UIEvents>();
        if (!clicks)
            ReportMissingPart("UIEvents");
        clicks->OnButtonClicked.Add([sound] {
            if (sound)
                sound->OnButtonClicked();
        });
    }
}
} // namespace Sidestep::SceneParts
