#pragma once
// The streak panel: one numbered dot per win needed (the last with the cup), won steps checked, a step
// lost since struck out, and a cursor that slides from the last streak to the current one.

#include "ui/SubView.h"

#include <vector>

namespace Sidestep
{
class GameModeManager;
class GameObject;
class Image;
class MatchSerieDot;
class Transform;

class WinStreakSubView : public SubView
{
public:
    static constexpr float c_CursorDelay = 0.8f;
    static constexpr float c_CursorDuration = 0.6f;

    static WinStreakSubView* Build(Transform& _Parent, int _DotCapacity);
    static void FillSeries(const std::vector<Ref<MatchSerieDot>>& _Dots, Image* _Cursor);

    void Show() override;

    std::vector<Ref<MatchSerieDot>> m_MatchSeries;
    std::vector<Ref<GameObject>> m_MatchCount;
    Ref<GameObject> m_DefeatImage;
    Ref<GameObject> m_VictoryImage;
    Ref<GameObject> m_TieImage;
    Ref<Image> m_Cursor;

protected:
    void Awake() override;

private:
    Ref<GameModeManager> m_GameModeManager;
};
} // namespace Sidestep
