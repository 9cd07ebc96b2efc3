/*
 * The static calls look up the current link and forward to its ball; with no link, the query
 * answers false and the other two do nothing.
 */
#include "simulation/BallLink.h"

namespace Sidestep
{
bool BallLink::IsBallHolder(const Player& _Player)
{
    const BallLink* link = Instance();
    return link && link->Holds(_Player);
}

bool BallLink::Holds(const Player& _Player) const { return Ball().IsBallHolder(_Player); }

void BallLink::CheckDropBall(Player& _Player)
{
    if (BallLink* link = Instance())
        link->Ball().CheckDropBall(_Player);
}

void BallLink::SetHolder(Player& _Player)
{
    if (BallLink* link = Instance())
        link->Ball().SetHolder(_Player);
}
} // namespace Sidestep
