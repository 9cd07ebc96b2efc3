#include "ui/NicknameInputField.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"
#include "progression/UserInfo.h"

namespace Sidestep
{
PersistentVariable<std::string>& NicknameInputField::PersistentNickname()
{
    if (!s_PersistentNickname)
        s_PersistentNickname.emplace(c_NicknamePlayerPrefKey, std::string(c_DefaultNickname));
    return *s_PersistentNickname;
}

std::string NicknameInputField::Nickname() { return PersistentNickname().Value(); }

void NicknameInputField::SetNickname(const std::string& _Nickname) { PersistentNickname().SetValue(_Nickname); }

void NicknameInputField::Awake()
{
    m_InputField = GetGameObject().GetComponent<InputField>();
    InputField* field = m_InputField.Get();
    if (!field)
        return;
    field->SetTextWithoutNotify(Nickname());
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
