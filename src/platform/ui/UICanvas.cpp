/*
 * Stretches a waking canvas over its whole parent rectangle, then calls UISystem::Ensure.
 */
#include "platform/ui/UICanvas.h"

#include "platform/ui/UISystem.h"

namespace Sidestep
{
void UICanvas::Awake()
{
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetSize({0.0f, 0.0f});
    UISystem::Ensure();
}
} // namespace Sidestep
