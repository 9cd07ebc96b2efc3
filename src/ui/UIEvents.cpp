/*
 * Walks the scene's buttons once, giving each a click handler that first checks this component
 * still exists, and counts the hooks. Buttons created after Start are not hooked.
 */
#include "ui/UIEvents.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace Sidestep
{
void UIEvents::Start()
{
    for (Button* button : Scene::Current().FindObjectsOfType<Button>(true))
    {
        button->onClick.Add([self = Ref<UIEvents>(this)] {
            if (UIEvents* events = self.Get())
                events->OnAnyButtonClicked();
        });
        ++m_Hooked;
    }
}
} // namespace Sidestep
