#pragma once
// A panel inside a screen, shown and hidden at once (no fade): fully opaque, interactable and blocking
// input, or fully transparent and out of the way. Its group is the one on its own object.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace Sidestep
{
class CanvasGroup;

class SubView : public Component
{
public:
    virtual void Show();
    virtual void Hide();
    void SetVisible(bool _Visible);
    bool IsShown() const;
    CanvasGroup* Canvas() const { return m_Canvas.Get(); }

protected:
    void Awake() override;

    Ref<CanvasGroup> m_Canvas;
};
} // namespace Sidestep
