#pragma once
// The first kick-off of a newcomer's first match forgives him: the opponents stand and let him reach
// the ball, as long as he moves within c_MoveWithin seconds of the kick-off. The grace ends when
// anybody picks up the ball, when he has not moved in time, or after c_Longest seconds, whichever
// comes first; then the opponents play as ever. It is offered once per scene (a scene is one match).
//
// While it lasts, the held players' controllers are silent and their bodies are asked to stop every
// frame (a controller's direction would set their speed again).

#include <vector>

namespace Sidestep
{
class Player;

class NewcomerGrace
{
public:
    static constexpr float c_MoveWithin = 4.0f; // seconds of game time
    static constexpr float c_Longest = 12.0f;
    // A runner this fast (world units per second) has moved.
    static constexpr float c_MovingSpeed = 5.0f;

    // At a kick-off: starts the grace if this is the first match and no grace was offered yet.
    void OnKickOff(bool _IsFirstMatch, float _Now, const std::vector<Player*>& _Opponents);
    // Every frame of play; _Carried: somebody holds the ball.
    void Update(float _Now, const Player* _User, bool _Carried);
    // The phase left play: whoever is held plays again at the next kick-off.
    void Stop();

    bool IsActive() const { return m_Active; }

private:
    void Hold(bool _Held);

    std::vector<Player*> m_Held; // the match's opponents: they live as long as the scene's player manager
    float m_Start = 0.0f;
    bool m_Offered = false;
    bool m_Active = false;
    bool m_UserMoved = false;
};
} // namespace Sidestep
