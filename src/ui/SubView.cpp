#include "ui/SubView.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Sidestep
{
void SubView::Awake()
{
    m_Canvas = GetGameObject().GetComponent<CanvasGroup>();
    // A panel built without its group gets one rather than failing on its first Show.
    if (!m_Canvas)
        m_Canvas = GetGameObject().AddComponent<CanvasGroup>();
}

void SubView::Show()
{
    if (CanvasGroup* canvas = m_Canvas.Get())
        canvas->Set(1.0f, true, true);
}

void SubView::Hide()
{
    if (CanvasGroup* canvas = m_Canvas.Get())
        canvas->Set(0.0f, false, false);
}

void SubView::SetVisible(bool _Visible)
{
    if (_Visible)
        Show();
    else
        Hide();
}

bool SubView::IsShown() const
{
    const CanvasGroup* canvas = m_Canvas.Get();
    return canvas && canvas->m_Alpha > 0.0f;
}
} // namespace Sidestep
