/*
 * Builds the in-play HUD and keeps its texts, colours and alerts up to date while the KICKOFF
 * phase lasts. Build creates the elements and hands them to the view; the setters then write into
 * them and skip those that are gone. The clock's path is SetProgression: it formats the time, and
 * at chosen seconds it starts the bounce and the badge, raises OnCountdownAlert and picks the
 * badge's sprite through SetCountDown. Both animations take their length from m_AnimatorSpeed,
 * which must therefore be set before they are played.
 */
#include "ui/ProgressionView.h"

#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "teams/TeamData.h"
#include "ui/TeamColors.h"
#include "ui/UIFactory.h"

namespace Sidestep
{
namespace
{
constexpr float c_BounceSeconds = 0.45f;
constexpr float c_AlertSeconds = 0.9f;

// Turns a number of seconds into a slot of m_CountdownSprites, so the order here must match that
// array: 10 gives slot 5, "Count_10". The result -1 means the second has no alert, and
// SetProgression uses that as its trigger test.
int CountdownIndex(int _Time)
{
    switch (_Time)
    {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    case 10: return 5;
    case 30: return 6;
    default: return -1;
    }
}

struct TeamPlate
{
    Text* m_Name = nullptr;
    Image* m_Rank = nullptr;
};

// _Side is -1 for the left and 1 for the right; multiplying each horizontal offset by it mirrors
// the plate, which puts its centre at -265 or 265 and the emblem 190 further out.
TeamPlate BuildPlate(Transform& _Parent, const std::string& _Name, float _Side)
{
    // Team A's plate on the left, emblem outermost; team B's mirrored on the right.
    Image* plate = UIFactory::AddPanel(_Parent, _Name, Palette::c_Panel, {0.5f, 1.0f}, {_Side * 265.0f, -175.0f}, {390.0f, 78.0f}, 39.0f);
    Text* name = UIFactory::AddText(plate->GetTransform(), "Name", "", 38.0f, Palette::c_White, {0.5f, 0.5f}, {_Side * 30.0f, 0.0f}, {300.0f, 70.0f});
    name->m_Bold = true;
    Image* rank = UIFactory::AddImage(plate->GetTransform(), "Rank", {}, Palette::c_White, {0.5f, 0.5f}, {_Side * 190.0f, 4.0f}, {84.0f, 98.0f});
    return {name, rank};
}
} // namespace

ProgressionView* ProgressionView::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "ProgressionView", true);
    Transform& transform = root->GetTransform();

    Image* clockPill = UIFactory::AddPanel(transform, "Clock", Palette::c_Panel, {0.5f, 1.0f}, {0.0f, -40.0f}, {260.0f, 112.0f}, 30.0f);
    // The pivot moves to the middle so that the bounce swells the pill evenly around its centre.
    // The new height follows from it: 40 below the top edge plus half of 112 makes 96.
    clockPill->SetPivot({0.5f, 0.5f}).SetPosition({0.0f, -96.0f});
    Text* time = UIFactory::AddText(clockPill->GetTransform(), "Time", "", 74.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {260.0f, 112.0f});
    time->m_Bold = true;
    Text* mode = UIFactory::AddText(transform, "GameMode", "", 34.0f, Palette::c_Yellow, {0.5f, 1.0f}, {0.0f, -172.0f}, {240.0f, 50.0f});
    mode->m_Bold = true;
    mode->m_Outline = true;

    Image* scoreA = UIFactory::AddPanel(transform, "ScoreA", TeamDarkColor(Team::A), {0.5f, 1.0f}, {-205.0f, -40.0f}, {130.0f, 112.0f}, 26.0f);
    Text* scoreTextA = UIFactory::AddText(scoreA->GetTransform(), "Score", "0", 80.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {130.0f, 112.0f});
    scoreTextA->m_Bold = true;
    Image* scoreB = UIFactory::AddPanel(transform, "ScoreB", TeamDarkColor(Team::B), {0.5f, 1.0f}, {205.0f, -40.0f}, {130.0f, 112.0f}, 26.0f);
    Text* scoreTextB = UIFactory::AddText(scoreB->GetTransform(), "Score", "0", 80.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {130.0f, 112.0f});
    scoreTextB->m_Bold = true;

    const TeamPlate plateA = BuildPlate(transform, "TeamA", -1.0f);
    const TeamPlate plateB = BuildPlate(transform, "TeamB", 1.0f);

    Image* countdown = UIFactory::AddImage(transform, "CountDown", {}, Palette::c_White, {0.5f, 0.5f}, {0.0f, 520.0f}, {230.0f, 230.0f});
    // The badge stays in the scene but fully transparent until PlayAlert raises its alpha.
    countdown->m_Color.w = 0.0f;
    Text* debug = UIFactory::AddText(transform, "IaLevel", "", 30.0f, Palette::c_Muted, {0.0f, 0.0f}, {24.0f, 24.0f}, {600.0f, 40.0f});
    debug->m_Align = TextAlign::Left;

    ProgressionView* view = root->AddComponent<ProgressionView>();
    view->m_Time = time;
    view->m_GameModeText = mode;
    view->m_NameTeamA = plateA.m_Name;
    view->m_RankTeamA = plateA.m_Rank;
    view->m_ScoreTeamA = scoreTextA;
    view->m_ScoreBackgroundTeamA = scoreA;
    view->m_NameTeamB = plateB.m_Name;
    view->m_RankTeamB = plateB.m_Rank;
    view->m_ScoreTeamB = scoreTextB;
    view->m_ScoreBackgroundTeamB = scoreB;
    view->m_ClockAnimation = clockPill;
    // The same image serves as alert and as countdown picture: PlayAlert moves and fades it while
    // SetCountDown changes its sprite.
    view->m_AlertAnimation = countdown;
    view->m_CountDownImage = countdown;
    view->m_IaLevel = debug;
    return view;
}

void ProgressionView::Awake()
{
    View::Awake();
    m_GameModeManager = &GameModeManager::Required();
    m_GameManager = &GameManager::Required();
}

void ProgressionView::OnGamePhaseChanged(GamePhase _Gamephase)
{
    if (_Gamephase == GamePhase::KICKOFF)
        Show();
    else
        Hide();
}

// The mode's label and the score colours are written again at every showing, so a change of mode
// or colours between two kickoffs is picked up here.
void ProgressionView::Show()
{
    View::Show();
    UpdateGameModeText();
    SetTeamColorTo(Team::A, TeamDarkColor(Team::A));
    SetTeamColorTo(Team::B, TeamDarkColor(Team::B));
}

void ProgressionView::UpdateGameModeText()
{
    const GameModeManager* modes = m_GameModeManager.Get();
    const GameMode* mode = modes ? modes->GetGameMode() : nullptr;
    if (Text* text = m_GameModeText.Get())
        text->m_Text = mode ? mode->GetCurrentStateText() : std::string();
}

void ProgressionView::SetTeamScore(Team _Team, int _Score)
{
    if (Text* text = (_Team == Team::A ? m_ScoreTeamA : m_ScoreTeamB).Get())
        text->m_Text = std::to_string(_Score);
}

// Three cases: a touchdown streak blanks the clock and stops there, a golden goal shows the time
// with a "+" and no alerts, and ordinary play shows the time and checks for an alert. The last
// time is not remembered, so a second call with the same alert second plays the alert again.
void ProgressionView::SetProgression(int _Time, bool _IsGoldenGoal)
{
    const GameModeManager* modes = m_GameModeManager.Get();
    if (modes && modes->CurrentModeType == EGameMode::TOUCHDOWN_STREAK)
    {
        if (Text* text = m_Time.Get())
            text->m_Text.clear();
        return;
    }
    if (Text* text = m_Time.Get())
        text->m_Text = _IsGoldenGoal ? "+" + ToMinutes(_Time) : ToMinutes(_Time);
    if (_IsGoldenGoal)
        return;
    if (CountdownIndex(_Time) >= 0)
    {
        const GameManager* match = m_GameManager.Get();
        const float multiplier = match ? match->FakeSecondMultiplier() : 1.0f;
        // A multiplier of 2 gives speed 0.5, and dividing by it doubles the animations: the bounce
        // lasts 0.9 seconds and the badge 1.8. A multiplier of zero or less falls back to normal
        // speed, which also avoids a division by zero.
        m_AnimatorSpeed = multiplier > 0.0f ? 1.0f / multiplier : 1.0f;
        PlayBounce();
        PlayAlert();
        OnCountdownAlert.Invoke(_Time);
    }
    SetCountDown(_Time);
}

void ProgressionView::SetCountDown(int _Time)
{
    // A second without a badge leaves the previous sprite in place.
    const int index = CountdownIndex(_Time);
    if (index < 0)
        return;
    if (Image* image = m_CountDownImage.Get())
        image->m_Sprite = m_CountdownSprites[size_t(index)];
}

void ProgressionView::PlayBounce()
{
    // Counted before the null check, so the count tells how often a bounce was asked for, even
    // without a clock to move.
    ++m_Bounces;
    UIElement* clock = m_ClockAnimation.Get();
    if (!clock)
        return;
    // A bounce cut short would leave the clock at an in-between size, so the scale goes back to 1
    // before the new sequence starts. SetTarget below ties the sequence to the clock, the object
    // Kill is given here.
    Tweens::Kill(clock);
    clock->m_Scale = glm::vec2(1.0f);
    const float length = c_BounceSeconds / m_AnimatorSpeed;
    auto bounce = std::make_shared<Sequence>();
    bounce->Append(Tweens::Scale(*clock, 1.25f, length * 0.35f));
    bounce->Append(Tweens::Scale(*clock, 1.0f, length * 0.65f));
    bounce->SetTarget(clock);
    Tweens::Play(bounce);
}

void ProgressionView::PlayAlert()
{
    ++m_Alerts;
    // The reference is to a plain UIElement, but the fade needs an Image's colour; the cast gives
    // null both for a missing element and for one of another kind.
    Image* alert = dynamic_cast<Image*>(m_AlertAnimation.Get());
    if (!alert)
        return;
    Tweens::Kill(alert);
    // The length is shared out as 30% pop, 40% hold and 30% fade: at normal speed 0.27, 0.36 and
    // 0.27 seconds.
    const float length = c_AlertSeconds / m_AnimatorSpeed;
    alert->m_Scale = glm::vec2(0.4f);
    alert->m_Color.w = 1.0f;
    auto display = std::make_shared<Sequence>();
    auto pop = Tweens::Scale(*alert, 1.0f, length * 0.3f);
    pop->SetEase(Ease::OutBack);
    display->Append(pop);
    display->AppendInterval(length * 0.4f);
    display->Append(Tweens::ImageAlpha(*alert, 0.0f, length * 0.3f));
    display->SetTarget(alert);
    Tweens::Play(display);
}

void ProgressionView::DisplayBanner(Team _Team, const std::string& _Rank, const std::string& _Name)
{
    // The choices below treat whatever is not Team::A as team B, so other values are turned away
    // first.
    if (_Team != Team::A && _Team != Team::B)
        return;
    if (Text* name = (_Team == Team::A ? m_NameTeamA : m_NameTeamB).Get())
        name->m_Text = _Name;
    if (Image* rank = (_Team == Team::A ? m_RankTeamA : m_RankTeamB).Get())
        rank->m_Sprite = _Rank;
}

void ProgressionView::DisplayDebugInfo(const TeamData& _TeamData)
{
    // With the debug display off the text is emptied, so a name written earlier disappears at the
    // next call.
    if (Text* text = m_IaLevel.Get())
        text->m_Text = m_IsDebugInfoDisplayed ? _TeamData.m_TeamName : std::string();
}

void ProgressionView::SetTeamColorTo(Team _Team, const glm::vec4& _Color)
{
    if (Image* background = (_Team == Team::A ? m_ScoreBackgroundTeamA : m_ScoreBackgroundTeamB).Get())
        background->m_Color = _Color;
}
} // namespace Sidestep
