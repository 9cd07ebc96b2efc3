/*
 * Plays the award of experience on the result screens: the bar fills and, at a rank-up, the emblem
 * turns, the burst plays and the cristaux pop up. DisplayEarnXp starts one of two coroutines,
 * which both set the old rank through Opening and then move towards the new one. They pass the new
 * rank on in m_Final, which the emblem's animation reads through OnRankVisualTransition in the
 * middle of its turn. m_SequenceRunning and m_Sequence make sure that only one sequence writes to
 * the bars. The waits run on real time, so a stopped game does not hold them up.
 */
#include "ui/RankingView.h"

#include "core/Localization.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tasks/Coroutine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/CameraShake.h"
#include "presentation/MainCamera.h"
#include "progression/RankingManager.h"
#include "ui/CurrencyView.h"
#include "ui/RankUpBurst.h"
#include "ui/ResultAnimation.h"
#include "ui/ResultPalette.h"
#include "ui/ResultScreenParts.h"
#include "ui/UIFactory.h"

#include <string>

namespace Sidestep
{
namespace
{
constexpr float c_OpeningWait = 0.2f;
constexpr float c_RankAnimationWait = 0.5f;
constexpr float c_NewRankWait = 1.0f;
constexpr float c_BeforeCurrencyWait = 0.5f;
constexpr float c_CurrencyWait = 1.0f;
// Used twice, out and back, so the turn takes 0.5 seconds, the same as c_RankAnimationWait; the
// shake and the burst thus come as the emblem is back. Change the two together.
constexpr float c_EmblemTurn = 0.25f;


// The emblem shrinks away, switches to the new rank at the turn, and comes back a little larger.
ResultAnimation::StateTween EmblemTurn(Ref<RankingView> _View)
{
    // The view is held through a Ref and looked up again when the callback runs, since it may have
    // been destroyed while the tween was playing.
    return [_View](UIElement& _Element) -> std::shared_ptr<Tween> {
        auto sequence = std::make_shared<Sequence>();
        auto away = Tweens::Scale(_Element, 0.0f, c_EmblemTurn);
        away->SetEase(Ease::InBack);
        auto back = Tweens::Scale(_Element, 1.15f, c_EmblemTurn);
        back->SetEase(Ease::OutBack);
        sequence->Append(away);
        // Placed between the two scalings, when the emblem's size is 0, so the change of sprite is
        // not seen.
        sequence->AppendCallback([_View] {
            if (RankingView* view = _View.Get())
                view->OnRankVisualTransition();
        });
        sequence->Append(back);
        sequence->Append(Tweens::Scale(_Element, 1.0f, 0.2f));
        return sequence;
    };
}
} // namespace

RankingView* RankingView::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "RankingView", true);
    GameObject* popUp = UIFactory::Node(root->GetTransform(), "PopUpRanking", {0.5f, 0.5f}, {0.0f, ResultScreenParts::c_RankingPopUpY},
                                        {960.0f, 300.0f});
    Transform& transform = popUp->GetTransform();
    UIFactory::AddPanel(transform, "Card", Palette::c_Panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 300.0f}, 44.0f);
    Image* emblem = UIFactory::AddImage(transform, "RankEmblem", "Rank_Rookie", Palette::c_White, {0.5f, 0.5f}, {-350.0f, 0.0f}, {200.0f, 230.0f});
    Image* banner = UIFactory::AddPanel(transform, "RankBanner", Palette::c_Muted, {0.5f, 0.5f}, {40.0f, 72.0f}, {520.0f, 92.0f}, 46.0f);
    Text* name = UIFactory::AddText(banner->GetTransform(), "RankName", "", 56.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 92.0f});
    name->m_Bold = true;
    name->m_Outline = true;
    name->m_OutlineColor = {0.0f, 0.0f, 0.0f, 0.35f};
    Text* earned = UIFactory::AddText(transform, "XPEarned", "+0", 76.0f, Palette::c_Yellow, {0.5f, 0.5f}, {380.0f, 80.0f}, {200.0f, 100.0f});
    earned->m_Bold = true;
    earned->m_Outline = true;
    UIFactory::AddText(transform, "XPCaption", Tr("XP"), 40.0f, Palette::c_Muted, {0.5f, 0.5f}, {380.0f, 18.0f}, {200.0f, 50.0f});

    // The final bar lies under the current one: only the part beyond the old progress shows growing.
    const auto bar = [&transform](const char* _Name, const glm::vec4& _Track, const glm::vec4& _Fill) {
        // Both bars get the same place and size from here, so equal values end at the same point
        // and one can cover the other exactly.
        Slider* slider = GameObject::Create(_Name, &transform)->AddComponent<Slider>();
        slider->SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetPosition({90.0f, -62.0f}).SetSize({660.0f, 48.0f});
        slider->m_TrackColor = _Track;
        slider->m_FillColor = _Fill;
        return slider;
    };
    Slider* final = bar("ProgressBarFinal", {0.0f, 0.0f, 0.0f, 0.4f}, Palette::c_Green);
    // The track is fully transparent, or it would hide the green bar beneath. With an old progress
    // of 0.4 and a new one of 0.55, yellow covers up to 0.4 and green shows from there to 0.55.
    Slider* current = bar("ProgressBarCurrent", {0.0f, 0.0f, 0.0f, 0.0f}, Palette::c_Yellow);

    Image* cristaux = UIFactory::AddPanel(transform, "CristauxPopUp", Palette::c_PanelLight, {0.5f, 0.5f}, {300.0f, -150.0f}, {300.0f, 110.0f}, 40.0f);
    Text* cxEarned = UIFactory::AddText(cristaux->GetTransform(), "CxEarned", "+10", 64.0f, Palette::c_White, {0.5f, 0.5f}, {-40.0f, 0.0f},
                                        {180.0f, 100.0f});
    cxEarned->m_Bold = true;
    UIFactory::AddText(cristaux->GetTransform(), "Gem", ResultPalette::c_Gem, 110.0f, ResultPalette::c_Cristal, {0.5f, 0.5f}, {85.0f, 4.0f}, {90.0f, 100.0f});

    // The view is added before the animations because the "Progress" state needs a reference to
    // it.
    RankingView* view = root->AddComponent<RankingView>();
    ResultAnimation* rankAnimation = emblem->GetGameObject().AddComponent<ResultAnimation>();
    rankAnimation->AddState("Idle", ResultAnimation::Rest());
    rankAnimation->AddState("Progress", EmblemTurn(view));
    ResultAnimation* cristauxAnimation = cristaux->GetGameObject().AddComponent<ResultAnimation>();
    cristauxAnimation->AddState("Idle", ResultAnimation::Rest());
    cristauxAnimation->AddState("Earn", ResultAnimation::PopIn(0.35f));

    view->m_PopUpRanking = popUp;
    view->m_XPEarned = earned;
    view->m_ProgressBarCurrent = current;
    view->m_ProgressBarFinal = final;
    view->m_RankAnimator = rankAnimation;
    view->m_RankName = name;
    view->m_Rank = emblem;
    view->m_RankBanner = banner;
    view->m_CristauxPop_Up = &cristaux->GetGameObject();
    view->m_CxEarned = cxEarned;
    view->m_CristauxEarnedAnimator = cristauxAnimation;
    // Last: it draws over the pop-up and, this screen lying over them, over the result screens.
    view->m_RankUpBurst = RankUpBurst::Build(root->GetTransform());
    // Both pop-ups start hidden: the card waits for a result phase or an award, the cristaux for a
    // rank-up.
    popUp->SetActive(false);
    cristaux->GetGameObject().SetActive(false);
    return view;
}

void RankingView::Awake()
{
    View::Awake();
    m_Camera = &MainCamera::Required();
    m_RankingManager = &RankingManager::Required();
}

void RankingView::OnGamePhaseChanged(GamePhase _Gamephase)
{
    const bool result = _Gamephase == GamePhase::SUCCESS || _Gamephase == GamePhase::FAILURE;
    if (GameObject* popUp = m_PopUpRanking.Get())
        popUp->SetActive(result);
    if (result)
        Show();
    else
    {
        // The burst has its own start time and active flag, so it is ended here explicitly and
        // does not wait for its time to run out.
        if (RankUpBurst* burst = m_RankUpBurst.Get())
            burst->Stop();
        Hide();
    }
}

void RankingView::DisplayEarnXp(const RankUpInfo& _RankUpInfo)
{
    // Two sequences writing the same bars would fight: the newer award takes over.
    if (m_SequenceRunning)
        StopCoroutine(m_Sequence);
    // Raised before the coroutine starts, so that the sequence's own clearing of the flag always
    // comes after it.
    m_SequenceRunning = true;
    m_Sequence = StartCoroutine(_RankUpInfo.NbRankUp == 0 ? PlainSequence(_RankUpInfo) : RankUpSequence(_RankUpInfo));
}

void RankingView::DisplayEarnCristaux(bool _IsDisplayed)
{
    if (GameObject* popUp = m_CristauxPop_Up.Get())
        popUp->SetActive(_IsDisplayed);
}

// Called from the emblem's turn, not by the sequences themselves; it relies on m_Final having been
// set before the animation began.
void RankingView::OnRankVisualTransition()
{
    if (Image* emblem = m_Rank.Get())
        emblem->m_Sprite = m_Final.SpriteRank;
}

// Puts everything back to the rank held before the award, whatever an earlier sequence left
// behind: cristaux hidden, yellow bar at the old progress, old emblem, name and colour, and the
// emblem at rest.
void RankingView::Opening(const RankUpInfo& _Info)
{
    DisplayEarnCristaux(false);
    if (Slider* bar = m_ProgressBarCurrent.Get())
        bar->SetValueWithoutNotify(_Info.Current.Progress());
    if (Text* text = m_XPEarned.Get())
        text->m_Text = "+" + std::to_string(_Info.NbXPEarn);
    if (Image* emblem = m_Rank.Get())
        emblem->m_Sprite = _Info.Current.SpriteRank;
    SetRankName(_Info.Current);
    if (Image* banner = m_RankBanner.Get())
        banner->m_Color = _Info.Current.RankColor;
    if (GameObject* popUp = m_PopUpRanking.Get())
        popUp->SetActive(true);
    if (ResultAnimation* animation = m_RankAnimator.Get())
        animation->Play("Idle");
}

// The info is taken by value because a coroutine outlives the call that started it; a reference
// could point to a dead object after the first wait.
Coroutine RankingView::PlainSequence(RankUpInfo _Info)
{
    Opening(_Info);
    co_await WaitForSecondsRealtime{c_OpeningWait};
    m_Final = _Info.Final;
    // An award that changes the rank always comes with a rank-up count; this guards odd tables.
    if (_Info.Current.Rank == _Info.Final.Rank)
    {
        float progress = _Info.Current.Progress();
        // One step is added per frame until the target is reached or passed, so
        // c_FillProgressBarSpeed must be above zero. An award that adds no progress skips the
        // loop.
        while (progress < _Info.Final.Progress())
        {
            progress += c_FillProgressBarSpeed;
            SetFinalBar(progress);
            co_await EndOfFrame{};
        }
    }
    m_SequenceRunning = false;
}

// Runs in fixed stages: fill the old rank's bar to the end, turn the emblem, reveal the new rank
// with shake and burst, fill the new bar from zero, then show the cristaux. Several ranks gained
// at once still play as a single turn, straight to the final rank.
Coroutine RankingView::RankUpSequence(RankUpInfo _Info)
{
    // A newer award can stop a sequence before its closing lines, so the cristaux animation is put
    // to rest at the start as well.
    if (ResultAnimation* animation = m_CristauxEarnedAnimator.Get())
        animation->Play("Idle");
    Opening(_Info);
    co_await WaitForSecondsRealtime{c_OpeningWait};
    // Must come before "Progress" is played below, as the emblem's turn takes its new sprite from
    // here.
    m_Final = _Info.Final;

    float progress = _Info.Current.Progress();
    while (progress < 1.0f)
    {
        progress += c_FillProgressBarSpeed;
        SetFinalBar(progress);
        co_await EndOfFrame{};
    }

    if (ResultAnimation* animation = m_RankAnimator.Get())
        animation->Play("Progress");
    co_await WaitForSecondsRealtime{c_RankAnimationWait};

    CameraShake::Required().Shake(ShakePower::Heavy);
    // Nothing of the new rank was held before, so the yellow bar goes to zero and the whole of the
    // new progress shows in green: for 0.3, green from 0 to 0.3.
    if (Slider* bar = m_ProgressBarCurrent.Get())
        bar->SetValueWithoutNotify(0.0f);
    SetFinalBar(0.0f);
    if (Image* banner = m_RankBanner.Get())
        banner->m_Color = _Info.Final.RankColor;
    // The camera's particles are optional, so a missing camera or effect leaves out just this
    // part; the burst below is drawn in the screen itself.
    if (MainCamera* camera = m_Camera.Get())
        if (ParticleSystem* effect = camera->RankUpEffect())
            effect->Play();
    if (RankUpBurst* burst = m_RankUpBurst.Get())
        burst->Play(_Info.Final);
    SetRankName(_Info.Final);
    // The burst lasts longer than this wait, so the new bar starts filling while it is still on
    // the screen.
    co_await WaitForSecondsRealtime{c_NewRankWait};

    progress = 0.0f;
    while (progress < _Info.Final.Progress())
    {
        progress += c_FillProgressBarSpeed;
        SetFinalBar(progress);
        co_await EndOfFrame{};
    }
    co_await WaitForSecondsRealtime{c_BeforeCurrencyWait};

    // The pop-up is switched on first because the animation played next sits on that same object.
    DisplayEarnCristaux(true);
    if (ResultAnimation* animation = m_CristauxEarnedAnimator.Get())
        animation->Play("Earn");
    if (Text* text = m_CxEarned.Get())
        text->m_Text = "+" + std::to_string(RankingManager::c_NbCxEarnedAtRankUp);
    // Switched on here and off after the wait, so the currency display keeps its earning state for
    // one second.
    SetCurrencyAnimation(true);
    co_await WaitForSecondsRealtime{c_CurrencyWait};

    SetCurrencyAnimation(false);
    // The animation goes to rest but the pop-up stays visible; the Opening of the next award hides
    // it.
    if (ResultAnimation* animation = m_CristauxEarnedAnimator.Get())
        animation->Play("Idle");
    m_SequenceRunning = false;
}

void RankingView::SetFinalBar(float _Progress)
{
    // Set without notifying, since the bar only displays progress and its movement should not
    // count as input.
    if (Slider* bar = m_ProgressBarFinal.Get())
        bar->SetValueWithoutNotify(_Progress);
}

void RankingView::SetRankName(const RankingInfo& _Rank)
{
    if (Text* name = m_RankName.Get())
        name->m_Text = _Rank.Label();
}

void RankingView::SetCurrencyAnimation(bool _Earn)
{
    CurrencyView::Required().DisplayEarnCurrency(_Earn);
}
} // namespace Sidestep
