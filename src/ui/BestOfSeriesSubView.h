#pragma once
// The best-of panel: one dot per match of the series (A's wins from the left, B's from the right, the
// middle one the deciding match with the cup), the label of the match just played and the image of
// its result.

#include "ui/SubView.h"

#include <string>
#include <vector>

namespace Sidestep
{
class GameModeManager;
class GameObject;
class MatchSerieDot;
class Transform;

class BestOfSeriesSubView : public SubView
{
public:
    static BestOfSeriesSubView* Build(Transform& _Parent, int _DotCapacity);
    static void FillSeries(const std::vector<Ref<MatchSerieDot>>& _Dots);

    void Show() override;

    std::vector<Ref<MatchSerieDot>> m_MatchSeries;
    std::vector<Ref<GameObject>> m_MatchCount;
    Ref<GameObject> m_DefeatImage;
    Ref<GameObject> m_VictoryImage;
    Ref<GameObject> m_TieImage;

protected:
    void Awake() override;

private:
    Ref<GameModeManager> m_GameModeManager;
};
} // namespace Sidestep
