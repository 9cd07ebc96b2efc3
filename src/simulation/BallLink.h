#pragma once
// The three questions the player simulation asks the ball: is this player the holder, drop it if so,
// give it to this player. Kept in one place so that the body and the move system do not depend on
// how the ball is built.

#include <functional>

namespace Sidestep
{
class Player;

class BallLink
{
public:
    static bool IsBallHolder(const Player& _Player);
    // Drops the ball if _Player holds it.
    static void CheckDropBall(Player& _Player);
    static void SetHolder(Player& _Player);

    // Until the ball answers these itself, whoever owns a ball installs them (tests install a
    // stand-in). Without them nobody holds the ball.
    struct Hooks
    {
        std::function<bool(const Player&)> m_IsBallHolder;
        std::function<void(Player&)> m_CheckDropBall;
        std::function<void(Player&)> m_SetHolder;
    };
    static Hooks& Seams();
};
} // namespace Sidestep
