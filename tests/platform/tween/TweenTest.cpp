// Tweens animate screens on real time: they run while the game is frozen (time scale 0), land exactly
// on their end value, complete once, and stop quietly when what they animate is destroyed.

#include "support/EngineFixture.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>

namespace Sidestep::Testing
{
namespace
{
// Checks tweening in three layers: the ease curves as plain functions, single tweens and sequences
// moved on by hand with Advance, and finally the runner that advances played tweens once the
// engine steps frames. A small recorder stands in for the animated object and counts how often it
// was set and completed. Only the last layer needs the engine fixture, because there time scale,
// object destruction and the list of playing tweens come into play.
TEST(Ease, EveryCurveStartsAtZeroAndLandsOnOne)
{
    const Ease eases[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                          Ease::InOutCubic, Ease::InBack, Ease::OutBack, Ease::OutElastic, Ease::InOutElastic, Ease::OutBounce};
    for (Ease ease : eases)
    {
        SCOPED_TRACE(static_cast<int>(ease));
        // Compared exactly, not within a tolerance: a curve whose formula only comes close to 0 or
        // 1 would leave a finished tween slightly off its end value.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << "progress is clamped";
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
    struct Midway
    {
        Ease m_Ease;
        float m_Progress;
        float m_Eased;
    };
    // Worked values: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and at 0.75 it mirrors that to
    // 0.875; OutCubic at 0.5 is 1 - 0.5 * 0.5 * 0.5 = 0.875.
    const Midway midways[] = {
        {Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutCubic, 0.5f, 0.875f},
    };
    for (const Midway& midway : midways)
        EXPECT_FLOAT_EQ(Evaluate(midway.m_Ease, midway.m_Progress), midway.m_Eased) << static_cast<int>(midway.m_Ease);
    // So only the progress is clamped to 0..1; the eased result may leave that range.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "Back overshoots its end";
}

// Records what a tween does to it. The tweens it makes capture its address, so it must stay in
// place and outlive any further advancing of them.
struct Animated
{
    float m_Value = 0.0f;
    int m_Sets = 0;
    int m_Completions = 0;

    std::shared_ptr<Tween> To(float _To, float _Duration)
    {
        // The start value is passed as a getter, not a number, so the tween can read it when it
        // begins to move instead of when it is made.
        auto tween = Tweens::Float([this] { return m_Value; }, _To, _Duration, [this](float _Value) {
            m_Value = _Value;
            ++m_Sets;
        });
        // Linear keeps the expected values simple: at half the duration the value is halfway.
        tween->SetEase(Ease::Linear).OnComplete([this] { ++m_Completions; });
        return tween;
    }
};

TEST(Tween, WaitsItsDelayReadsItsStartThenCompletesOnce)
{
    Animated animated;
    std::shared_ptr<Tween> tween = animated.To(10.0f, 1.0f);
    tween->SetDelay(0.5f);
    EXPECT_FALSE(tween->Advance(0.25f));
    EXPECT_EQ(animated.m_Sets, 0) << "nothing moves during the delay";
    animated.m_Value = 2.0f; // changed before the delay is over: the tween starts from here
    // 0.75 s in all, less the 0.5 s delay, leaves 0.25 s of movement: 2 + 0.25 * (10 - 2) = 4. The
    // part of a step that runs past the delay is not lost.
    EXPECT_FALSE(tween->Advance(0.5f));
    EXPECT_FLOAT_EQ(animated.m_Value, 4.0f) << "0.25 s into 1 s from 2 to 10";
    EXPECT_TRUE(tween->Advance(5.0f));
    EXPECT_EQ(animated.m_Value, 10.0f) << "a finished tween lands exactly on its end";
    EXPECT_EQ(animated.m_Completions, 1);
    // Advancing a finished tween again still reports true, but must not repeat the completion.
    EXPECT_TRUE(tween->Advance(1.0f));
    EXPECT_EQ(animated.m_Completions, 1);
}

TEST(Tween, KillStopsWithoutCompletingAndCompleteJumpsToTheEnd)
{
    Animated killed;
    std::shared_ptr<Tween> first = killed.To(1.0f, 1.0f);
    first->Advance(0.5f);
    first->Kill();
    const int sets = killed.m_Sets;
    // True means the tween is over, whether it finished or was killed.
    EXPECT_TRUE(first->Advance(1.0f));
    EXPECT_EQ(killed.m_Sets, sets);
    EXPECT_EQ(killed.m_Completions, 0);
    first->Complete();
    EXPECT_EQ(killed.m_Completions, 0) << "a killed tween never completes";

    Animated completed;
    std::shared_ptr<Tween> second = completed.To(1.0f, 1.0f);
    second->SetDelay(3.0f);
    // Completing skips a delay that has not even begun to run out.
    second->Complete();
    EXPECT_EQ(completed.m_Value, 1.0f);
    EXPECT_EQ(completed.m_Completions, 1);
    second->Complete();
    EXPECT_EQ(completed.m_Completions, 1);
}

TEST(Sequence, PlacesItsPartsOnOneTimeline)
{
    // Declared before the sequence, so they are destroyed after the tweens that point to them.
    Animated a, b, c;
    int callbacks = 0;
    Sequence sequence;
    // On the timeline, a runs from 0 to 0.5 s, b from 0 to 0.25 s, c from 0.5 to 1 s, and the
    // callback sits at 1 s. Joining the shorter b does not move the point where c is appended.
    sequence.Append(a.To(1.0f, 0.5f)).Join(b.To(1.0f, 0.25f)).Append(c.To(1.0f, 0.5f)).AppendCallback([&] { ++callbacks; });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);

    sequence.Advance(0.25f);
    EXPECT_FLOAT_EQ(a.m_Value, 0.5f);
    EXPECT_EQ(b.m_Value, 1.0f) << "joined: starts with the one before it";
    EXPECT_EQ(c.m_Sets, 0) << "appended: waits for everything before it";
    // At 0.75 s, this single step has finished a and carried its remaining 0.25 s into c.
    sequence.Advance(0.5f);
    EXPECT_EQ(a.m_Value, 1.0f);
    EXPECT_FLOAT_EQ(c.m_Value, 0.5f);
    EXPECT_EQ(callbacks, 0);
    // A step far past the end must still finish c and run the callback once, as after a long
    // frame.
    EXPECT_TRUE(sequence.Advance(10.0f));
    EXPECT_EQ(c.m_Value, 1.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(a.m_Completions + b.m_Completions + c.m_Completions, 3);
}

class TweenRunnerTest : public EngineFixture
{
};

// Gives tweens a target that can be destroyed; it has no behaviour of its own.
class Widget : public Component
{
};

TEST_F(TweenRunnerTest, PlayedTweensRunOnRealTimeAndDropADeadTarget)
{
    Time::SetTimeScale(0.0f);
    Animated frozenGame;
    Tweens::Play(frozenGame.To(1.0f, 0.5f));

    Animated orphan;
    Widget* widget = GameObject::Create("Widget")->AddComponent<Widget>();
    std::shared_ptr<Tween> orphaned = orphan.To(1.0f, 0.5f);
    orphaned->SetTarget(widget);
    Tweens::Play(orphaned);
    EXPECT_EQ(Tweens::PlayingCount(), 2);

    // 0.1 s of real time, a fifth of the way, so both tweens are still running when the widget
    // goes.
    Frames(6);
    EXPECT_GT(frozenGame.m_Value, 0.0f) << "tweens ignore the time scale";
    GameObject::Destroy(widget);
    Frames(1); // the widget lives to the end of this frame, so its tween may still touch it
    // Read after the destruction has taken effect, so that sets made during the widget's last
    // frame do not count against the tween.
    const int orphanSets = orphan.m_Sets;
    Frames(60);
    EXPECT_EQ(frozenGame.m_Value, 1.0f);
    EXPECT_EQ(frozenGame.m_Completions, 1);
    EXPECT_EQ(orphan.m_Sets, orphanSets) << "a tween never touches a destroyed target";
    EXPECT_EQ(orphan.m_Completions, 0);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenRunnerTest, KillingATargetsTweensCanCompleteThem)
{
    Widget* widget = GameObject::Create("Widget")->AddComponent<Widget>();
    Animated completed, killed;
    // Play hands the tween back, so a target may also be given once it is already playing.
    Tweens::Play(completed.To(1.0f, 5.0f))->SetTarget(widget);
    Frames(1);
    Tweens::Kill(widget, true);
    EXPECT_EQ(completed.m_Value, 1.0f);
    EXPECT_EQ(completed.m_Completions, 1);

    Tweens::Play(killed.To(1.0f, 5.0f))->SetTarget(widget);
    Frames(1);
    Tweens::Kill(widget);
    // Ten seconds, twice the tween's length: one still in the list would have reached 1.
    Frames(600);
    EXPECT_LT(killed.m_Value, 1.0f);
    EXPECT_EQ(killed.m_Completions, 0);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}
} // namespace
} // namespace Sidestep::Testing
