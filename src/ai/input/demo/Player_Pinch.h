#pragma once
// Tries the pinch out: its object grows when fingers spread and shrinks when they close.

#include "ai/input/PinchController.h"

namespace Sidestep
{
class Player_Pinch : public Component, public IPinchController
{
public:
    // The local scale's x; writing sets a uniform scale, never below 0.
    float PositiveUniformSize() const;
    void SetPositiveUniformSize(float _Size);

    void OnPinchIn(float _Offset) override { SetPositiveUniformSize(PositiveUniformSize() - _Offset); }
    void OnPinchOut(float _Offset) override { SetPositiveUniformSize(PositiveUniformSize() + _Offset); }
};
} // namespace Sidestep
