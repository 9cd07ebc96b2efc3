/*
 * Turns two key presses into calls on the shared ScreenShaker, looked up on a press so that a
 * scene without one logs no error in other frames.
 */
#include "presentation/Player_ScreenShaker.h"

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "presentation/ScreenShaker.h"

namespace Sidestep
{
void Player_ScreenShaker::Update()
{
    const bool shake = Input::GetKeyDown(Key::S);
    const bool wave = Input::GetKeyDown(Key::W);
    if (!shake && !wave)
        return;
    ScreenShaker* shaker = ScreenShaker::Instance();
    if (!shaker)
    {
        Log::Error("Player_ScreenShaker: the scene has no ScreenShaker");
        return;
    }
    if (shake)
        shaker->Shake(ScreenShaker::c_DefaultShakeIntensity, ScreenShaker::c_DefaultDuration, false);
    // If both keys go down in one frame the wave wins, since starting it stops the shake.
    if (wave)
        shaker->Wave(true);
}
} // namespace Sidestep
