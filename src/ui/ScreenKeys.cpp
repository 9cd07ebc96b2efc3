#include "ui/ScreenKeys.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

#include <array>
#include <utility>

namespace Sidestep
{
namespace
{
// The main and the back button of each screen. A result screen's continue ends with the same
// words whatever the screen's name, so the suffix is enough.
constexpr std::array<std::pair<std::string_view, ScreenKeys::Role>, 14> c_Roles{{
    {"PlayButton", ScreenKeys::Role::Confirm},
    {"SkipButton", ScreenKeys::Role::Confirm},
    {"ContinueButton", ScreenKeys::Role::Confirm},
    {"RewardContinueButton", ScreenKeys::Role::Confirm},
    {"StarsContinueButton", ScreenKeys::Role::Confirm},
    {"IAPWatchButton", ScreenKeys::Role::Confirm},
    {"ShopPlayButton", ScreenKeys::Role::Confirm},
    {"WatchToTheEndButton", ScreenKeys::Role::Confirm},
    {"BackButton", ScreenKeys::Role::Back},
    {"IAPCloseButton", ScreenKeys::Role::Back},
    {"CloseVideoButton", ScreenKeys::Role::Back},
    {"NativeCloseButton", ScreenKeys::Role::Back},
    {"CloseButton", ScreenKeys::Role::Back},
    {"ShopButton", ScreenKeys::Role::None},
}};

constexpr std::string_view c_NativeAdvertClose = "NativeCloseButton";

bool EndsWith(std::string_view _Text, std::string_view _End) { return _Text.size() >= _End.size() && _Text.substr(_Text.size() - _End.size()) == _End; }
} // namespace

ScreenKeys::Role ScreenKeys::RoleOf(std::string_view _ButtonName)
{
    for (const auto& [name, role] : c_Roles)
        if (_ButtonName == name)
            return role;
    // Names made per screen: "<Screen>ContinueButton", "<Host screen>CloseButton".
    if (EndsWith(_ButtonName, "ContinueButton"))
        return Role::Confirm;
    if (EndsWith(_ButtonName, "CloseButton"))
        return Role::Back;
    return Role::None;
}

Button* ScreenKeys::Target(Role _Role)
{
    // Scene order is drawing order: the last pressable button belongs to the screen on top. The
    // native advert's close button is not a screen's way back: it lies beside the screen (over the
    // shop, the menu) rather than over it, so it takes the back key only where no screen has one.
    Button* target = nullptr;
    Button* advertClose = nullptr;
    for (Button* button : Scene::Current().FindObjectsOfType<Button>())
        if (button->GetGameObject().ActiveInHierarchy() && button->IsInteractableInHierarchy() && RoleOf(button->GetGameObject().Name()) == _Role)
            (button->GetGameObject().Name() == c_NativeAdvertClose ? advertClose : target) = button;
    return target ? target : advertClose;
}

void ScreenKeys::Update()
{
    // A gamepad's Start presses the main button where there is one; in play it pauses (PauseView).
    // Return and Space typed into a field (the nickname) are the field's: Return ends the editing
    // there and must not also press Play. The fields are built before this component, so their
    // Update has run when this one asks.
    const bool typing = InputField::TypedThisFrame();
    const bool confirm = (!typing && (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space))) || Input::GetKeyDown(Key::Pause);
    const bool back = Input::GetKeyDown(Key::Escape);
    if (confirm)
        if (Button* button = Target(Role::Confirm))
            button->Click();
    if (back)
        if (Button* button = Target(Role::Back))
            button->Click();
}
} // namespace Sidestep
