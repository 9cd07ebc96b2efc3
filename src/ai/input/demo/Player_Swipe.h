#pragma once
// Tries the swipe out: its object slides along x with the swipe.

#include "ai/input/SwipeController.h"

namespace Sidestep
{
class Player_Swipe : public Component, public ISwipeController
{
public:
    void OnStartMove(float _Pos) override {}
    void OnMove(float _Offset) override;
    void OnEndMove(float _Pos) override {}

private:
    float m_PositionX = 0.0f;
};
} // namespace Sidestep
