#pragma once
// The three-star screen, reached only from the developers' screen cycling. Its sequence always shows
// all three stars, one after another; a missing or miscounted star is reported and skipped.

#include "platform/tasks/Coroutine.h"
#include "ui/View.h"

#include <vector>

namespace Sidestep
{
class ResultAnimation;
class Transform;

class SuccessStarsView : public View<SuccessStarsView>
{
public:
    static constexpr float c_StarDelayDisplay = 0.1f;
    static constexpr float c_StarIntervalDisplay = 0.25f;

    static SuccessStarsView* Build(Transform& _Canvas);

    void Show(int _NbStars);
    void Hide() override;
    void OnContinueButton() {}

    Ref<GameObject> m_ContinueButton;
    std::vector<Ref<ResultAnimation>> m_Stars;

private:
    using View::Show;
    Coroutine StarSequence();
    // False (after the warning) when the list does not hold exactly three stars.
    bool CheckStarCount() const;

    CoroutineId m_Sequence = 0;
};
} // namespace Sidestep
