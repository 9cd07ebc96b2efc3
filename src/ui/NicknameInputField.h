#pragma once
// The nickname the user types in the main menu, remembered between launches (the profile keeps it,
// UserInfo::Nickname). An empty field stores the default "你", so a cleared name never comes back
// empty; the default shows as an empty field whose placeholder is the language's word for "you". The
// stored nickname also becomes the profile's name, which the user's team banner shows.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "progression/UserInfo.h"

#include <optional>
#include <string>

namespace Sidestep
{
class InputField;

class NicknameInputField : public Component
{
public:
    static constexpr const char* c_NicknamePlayerPrefKey = UserInfo::c_NicknamePrefKey;
    static constexpr const char* c_DefaultNickname = UserInfo::c_DefaultName;

    static std::string Nickname();
    static void SetNickname(const std::string& _Nickname);
    void OnValueChanged(const std::string& _Value);
    InputField* Field() const { return m_InputField.Get(); }


protected:
    void Awake() override;

private:
    Ref<InputField> m_InputField;
};
} // namespace Sidestep
