#pragma once
// A model that can play one of the celebration animations by state name ("sad", "Idle", "victory",
// the dances).

#include <string>

namespace Sidestep
{
class Celebration
{
public:
    virtual ~Celebration() = default;
    virtual void PlayAnimation(const std::string& _Animation) = 0;
};
} // namespace Sidestep
