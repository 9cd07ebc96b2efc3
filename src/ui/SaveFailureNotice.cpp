/*
 * Polls the preference store's write error each frame and turns it into a red banner. Update
 * passes the error to Refresh, which translates and wraps the message only when the error differs
 * from the last one; an empty error hides the banner.
 */
#include "ui/SaveFailureNotice.h"

#include "core/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIFactory.h"

namespace Sidestep
{
namespace
{
constexpr size_t c_LineWidth = 58;
constexpr size_t c_MaxLines = 3;
// Above the bottom strip the host's banner and native advert take (up to 158 units), where a phone
// draws them over the game whatever the game draws.
constexpr float c_Bottom = 170.0f;
} // namespace

SaveFailureNotice* SaveFailureNotice::Build(Transform& _Canvas)
{
    GameObject* root = UIFactory::Fill(_Canvas, "SaveFailureNotice");
    Image* banner = UIFactory::AddPanel(root->GetTransform(), "Banner", {0.55f, 0.1f, 0.1f, 1.0f}, {0.5f, 0.0f}, {0.0f, c_Bottom}, {1040.0f, 150.0f}, 24.0f);
    Text* text = UIFactory::AddText(banner->GetTransform(), "Message", "", 30.0f, Palette::c_White, {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 140.0f});
    text->m_Bold = true;
    SaveFailureNotice* notice = root->AddComponent<SaveFailureNotice>();
    notice->m_Banner = &banner->GetGameObject();
    notice->m_Text = text;
    // Only the banner child is switched off. The component sits on the root, so Update keeps
    // running while nothing is shown and can bring the banner back.
    notice->m_Banner->SetActive(false);
    return notice;
}

void SaveFailureNotice::Update() { Refresh(PreferenceStore::WriteError()); }

void SaveFailureNotice::Refresh(const std::string& _Error)
{
    if (_Error == m_Error && m_Shown == !_Error.empty())
        return;
    m_Error = _Error;
    m_Shown = !_Error.empty();
    m_Message = m_Shown ? Tr("SAVE_FAILED", _Error) : std::string();
    if (Text* text = m_Text.Get())
        text->SetText(Wrap(m_Message, c_LineWidth));
    m_Banner->SetActive(m_Shown);
}

std::string SaveFailureNotice::Wrap(const std::string& _Text, size_t _Width)
{
    std::string wrapped;
    size_t lines = 1;
    size_t start = 0;
    while (_Text.size() - start > _Width)
    {
        // On the third line with more than 58 bytes left, 55 are kept and the dots fill the line
        // to 58 again.
        if (lines == c_MaxLines)
            return wrapped + _Text.substr(start, _Width - 3) + "...";
        // The search starts one byte past the line, so a space just after a full line counts: "aaa
        // bbb" at width 3 gives "aaa" and "bbb". With no space after start, the word itself is
        // cut.
        size_t cut = _Text.rfind(' ', start + _Width);
        if (cut == std::string::npos || cut <= start)
            cut = start + _Width;
        // Never inside a UTF-8 sequence.
        while (cut > start + 1 && (static_cast<unsigned char>(_Text[cut]) & 0xC0) == 0x80)
            --cut;
        wrapped += _Text.substr(start, cut - start) + "\n";
        start = _Text[cut] == ' ' ? cut + 1 : cut;
        ++lines;
    }
    return wrapped + _Text.substr(start);
}
} // namespace Sidestep
