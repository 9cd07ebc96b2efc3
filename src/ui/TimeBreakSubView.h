#pragma once
// The break panel of a match in periods: half time, or which quarter has just ended.

#include "ui/SubView.h"

#include <vector>

namespace Sidestep
{
class GameModeManager;
class GameObject;
class Transform;

class TimeBreakSubView : public SubView
{
public:
    static TimeBreakSubView* Build(Transform& _Parent);

    void Show() override;

    Ref<GameObject> m_HalfTime;
    std::vector<Ref<GameObject>> m_Quarter;

protected:
    void Awake() override;

private:
    Ref<GameModeManager> m_GameModeManager;
};
} // namespace Sidestep
