#pragma once
// The series panel of the result screens: the final score for a match in periods, the best-of dots, or
// the streak dots with their cursor, whichever the current mode is.

#include "simulation/PlayerTypes.h"
#include "ui/SubView.h"

#include <glm/vec4.hpp>

#include <vector>

namespace Sidestep
{
class GameManager;
class GameModeManager;
class GameObject;
class Image;
class MatchSerieDot;
class Text;
class Transform;

class GameResultSubView : public SubView
{
public:
    static GameResultSubView* Build(Transform& _Parent);

    void Show() override;
    void SetTeamColorTo(Team _Team, const glm::vec4& _Color);

    Ref<GameObject> m_TimeBreakGroup;
    Ref<Text> m_TeamAScoreText;
    Ref<Image> m_TeamAScoreBackground;
    Ref<Text> m_TeamBScoreText;
    Ref<Image> m_TeamBScoreBackground;
    Ref<GameObject> m_BestOfGroup;
    std::vector<Ref<MatchSerieDot>> m_MatchSerieDots;
    Ref<GameObject> m_StreakGroup;
    std::vector<Ref<MatchSerieDot>> m_MatchStreakDots;
    Ref<Image> m_Cursor;

protected:
    void Awake() override;

private:
    Ref<GameModeManager> m_GameModeManager;
    Ref<GameManager> m_GameManager;
};
} // namespace Sidestep
