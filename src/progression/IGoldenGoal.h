#pragma once
// Whether the match is in golden-goal overtime: the unlock tracker reads it when it hears a touchdown.

namespace Sidestep
{
class IGoldenGoal
{
public:
    virtual ~IGoldenGoal() = default;
    virtual bool IsGoldenGoal() const = 0;
};
} // namespace Sidestep
