#pragma once
// The skeleton both result screens share, top to bottom: the verdict ribbon, room for the ranking
// pop-up (another screen, drawn over this one), the series panel, the user's figures and the buttons.
// The bottom strip stays free for the host's banner advert.

#include <string>

namespace Sidestep
{
class Button;
class GameObject;
class GameResultSubView;
class StatsDisplayer;
class Transform;

namespace ResultScreenParts
{
// Reference heights (centre of the screen at 0) of the rows. The band between the ranking card and
// the score row is left free: the celebrating puppets stand there (the result camera frames them in
// it), and nothing may cover them.
inline constexpr float c_RankingPopUpY = 390.0f;
inline constexpr float c_ResultPanelY = -150.0f;
inline constexpr float c_StatsY = -350.0f;
inline constexpr float c_BonusButtonY = -540.0f;
inline constexpr float c_ContinueButtonY = -700.0f;

struct Skeleton
{
    GameObject* m_Root = nullptr;
    GameResultSubView* m_Result = nullptr;
    StatsDisplayer* m_Stats = nullptr;
    Button* m_Continue = nullptr;
};

Skeleton Build(Transform& _Canvas, const std::string& _Name, const std::string& _Ribbon);
} // namespace ResultScreenParts
} // namespace Sidestep
