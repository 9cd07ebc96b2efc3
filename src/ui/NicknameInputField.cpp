#include "ui/NicknameInputField.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"

namespace Sidestep
{
std::string NicknameInputField::Nickname() { return UserInfo::Nickname(); }

void NicknameInputField::SetNickname(const std::string& _Nickname) { UserInfo::SetNickname(_Nickname); }

void NicknameInputField::Awake()
{
    m_InputField = GetGameObject().GetComponent<InputField>();
    InputField* field = m_InputField.Get();
    if (!field)
        return;
    const std::string nickname = Nickname();
    field->SetTextWithoutNotify(nickname == c_DefaultNickname ? std::string() : nickname);
    field->onValueChanged.Add([self = Ref<NicknameInputField>(this)](const std::string& _Value) {
        if (NicknameInputField* nickname = self.Get())
            nickname->OnValueChanged(_Value);
    });
}

void NicknameInputField::OnValueChanged(const std::string& _Value)
{
    const std::string stored = _Value.empty() ? std::string(c_DefaultNickname) : _Value;
    SetNickname(stored);
    // The banner reads the profile name; it follows the nickname (written only when it differs, so a
    // keystroke costs one more record write at most).
    if (UserInfo& user = UserInfo::Required(); user.Name() != stored)
        user.SetName(stored);
}
} // namespace Sidestep
