#pragma once
// Lines its object's active child elements up from left to right, centred vertically, with m_Spacing
// between them; the row is centred in the object's rectangle. Children keep their own sizes. The
// layout is rebuilt before drawing each frame, so showing or hiding a child closes the gap at once;
// Rebuild() does it on demand (a screen that reads positions right after changing the children).

#include "platform/scene/Component.h"

namespace Sidestep
{
class HorizontalLayout : public Component
{
public:
    float m_Spacing = 20.0f;

    void Rebuild();

protected:
    void LateUpdate() override { Rebuild(); }
};
} // namespace Sidestep
