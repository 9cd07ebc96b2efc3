#pragma once
// The nickname the user types in the main menu, remembered between launches. An empty field stores
// the default "你", so a cleared name never comes back empty. The stored nickname also becomes the
// profile's name, which the user's team banner shows.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "progression/PersistentVariable.h"

#include <optional>
#include <string>

namespace Sidestep
{
class InputField;

class NicknameInputField : public Component
{
public:
    static constexpr const char* c_NicknamePlayerPrefKey = "nickname";
    static constexpr const char* c_DefaultNickname = "你";

    static std::string Nickname();
    static void SetNickname(const std::string& _Nickname);
    void OnValueChanged(const std::string& _Value);
    InputField* Field() const { return m_InputField.Get(); }

    // Forgets the binding, as a new process would (tests that restart the game).
    static void ReleasePersistentValues() { s_PersistentNickname.reset(); }

protected:
    void Awake() override;

private:
    static PersistentVariable<std::string>& PersistentNickname();
    static inline std::optional<PersistentVariable<std::string>> s_PersistentNickname;
    Ref<InputField> m_InputField;
};
} // namespace Sidestep
