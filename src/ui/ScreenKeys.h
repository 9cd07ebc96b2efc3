#pragma once
// Keys and gamepad buttons on the screens: Return, Space and the gamepad's A press the screen's main
// button; Escape, the gamepad's B and the phone's back key press its back button, where the screen
// has one. Among the buttons a player could tap now (active, interactable, not under a fading
// screen), the one of the screen drawn on top is pressed, once per key press, exactly as a tap
// would press it.

#include "platform/scene/Component.h"

#include <string_view>

namespace Sidestep
{
class Button;

class ScreenKeys : public Component
{
public:
    enum class Role
    {
        None,
        Confirm,
        Back,
    };
    // What each button of the screens does for the keys, by its name.
    static Role RoleOf(std::string_view _ButtonName);
    // The button the keys of _Role press now; nullptr when none can be pressed.
    static Button* Target(Role _Role);

protected:
    void Update() override;
};
} // namespace Sidestep
