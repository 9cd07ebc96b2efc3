#pragma once
// The three questions the player simulation asks the ball: is this player the holder, drop it if so,
// give it to this player. Kept in one place so that the body and the move system do not depend on
// how the ball is built. The scene's BallLink part answers them through the ball it is connected to
// (the scene builder connects the ball; tests connect a stand-in). A scene without a ball link (tools,
// tests of single players) has no ball: nobody holds it.

#include "core/SingletonMB.h"
#include "core/Wiring.h"

namespace Sidestep
{
class Player;

class IBallHolding
{
public:
    virtual ~IBallHolding() = default;
    virtual bool IsBallHolder(const Player& _Player) const = 0;
    virtual void CheckDropBall(Player& _Player) = 0;
    virtual void SetHolder(Player& _Player) = 0;
};

class BallLink : public SingletonMB<BallLink>
{
public:
    void Connect(IBallHolding& _Ball) { m_Ball.Connect(_Ball); }

    static bool IsBallHolder(const Player& _Player);
    // The same question asked of this link, for callers that keep the link between frames.
    bool Holds(const Player& _Player) const;
    // Drops the ball if _Player holds it.
    static void CheckDropBall(Player& _Player);
    static void SetHolder(Player& _Player);

private:
    IBallHolding& Ball() const { return m_Ball.Get("BallLink", "Ball"); }

    Connection<IBallHolding> m_Ball;
};
} // namespace Sidestep
