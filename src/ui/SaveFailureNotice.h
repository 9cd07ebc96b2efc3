#pragma once
// A banner over every screen while the save cannot be written (a full disk, a read-only folder):
// "progress cannot be saved: <reason>". It takes no taps and blocks nothing; play goes on, every
// change tries to save again, and the banner goes once a write succeeds. It lies on a canvas of its
// own above all others and clear of the advert strip at the bottom, so no advert ever hides it.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <string>

namespace Sidestep
{
class Text;
class Transform;

class SaveFailureNotice : public Component
{
public:
    static SaveFailureNotice* Build(Transform& _Canvas);
    // Lines of at most _Width bytes, broken at spaces where there are any.
    static std::string Wrap(const std::string& _Text, size_t _Width);
    bool IsShown() const { return m_Shown; }
    const std::string& Message() const { return m_Message; }

protected:
    void Update() override;

private:
    void Refresh(const std::string& _Error);

    GameObject* m_Banner = nullptr;
    Ref<Text> m_Text;
    bool m_Shown = false;
    std::string m_Error;
    std::string m_Message;
};
} // namespace Sidestep
