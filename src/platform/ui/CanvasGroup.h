#pragma once
// Opacity and input flags for a whole branch of the UI. Values multiply (opacity) or combine (the two
// flags must hold on every group up to the root) with the groups of the ancestors.
//   interactable: buttons, fields and sliders of the branch answer the pointer.
//   blocks input: the branch's widgets can be hit at all; when off, a tap passes through to whatever
//                 lies underneath (the pitch, a screen below).

#include "platform/scene/Component.h"

namespace Sidestep
{
class CanvasGroup : public Component
{
public:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;

    void Set(float _Alpha, bool _Interactable, bool _BlocksRaycasts)
    {
        m_Alpha = _Alpha;
        m_Interactable = _Interactable;
        m_BlocksRaycasts = _BlocksRaycasts;
    }

    // The combined values for an object, from its own group (if any) up to the root.
    static float AlphaOf(const GameObject& _Object);
    static bool InteractableOf(const GameObject& _Object);
    static bool BlocksRaycastsOf(const GameObject& _Object);
};
} // namespace Sidestep
