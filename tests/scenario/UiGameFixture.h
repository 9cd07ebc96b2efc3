#pragma once
// The screens' scenarios play the whole game through the screen (see GameFixture).

#include "support/GameFixture.h"

namespace Sidestep::Testing
{
class UiGameFixture : public GameFixture
{
};
} // namespace Sidestep::Testing
