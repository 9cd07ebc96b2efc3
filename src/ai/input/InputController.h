#pragma once
// Base of the input kit: small components that turn the pointer into calls on a listener interface
// found on the same object. They share how a pointer position is expressed to the listener and the
// depth of their object in front of the main camera.

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Sidestep
{
// A listener interface implemented by another component of the same object. Kept through a handle
// on that component, so a listener removed at run time is noticed instead of called.
template <typename TListener>
class ListenerRef
{
public:
    void Find(const GameObject& _Object)
    {
        TListener* listener = _Object.GetComponent<TListener>();
        m_Component = dynamic_cast<Component*>(listener);
        m_Listener = listener;
    }
    TListener* Get() const { return m_Component ? m_Listener : nullptr; }
    // The listener, looked for again while there is none (it may be added after the controller).
    TListener* Resolve(const GameObject& _Object)
    {
        if (!Get())
            Find(_Object);
        return Get();
    }

private:
    Ref<Component> m_Component;
    TListener* m_Listener = nullptr;
};

class InputController : public Component
{
public:
    enum class PositionType : int
    {
        SCREEN = 0,
        SCREEN_PERCENT = 1,
        WORLD = 2,
    };

    PositionType GetPositionType() const { return m_PosType; }
    void SetPositionType(PositionType _Type) { m_PosType = _Type; }

    // Distance from the camera to this object along the camera's forward axis; never negative.
    float GetDepth() const;

protected:
    void Awake() override;

    // The pointer position as m_PosType expresses it, written to _Output; _Output is left as it was
    // for an unknown type or, for WORLD, when there is no camera. _ScreenPoint receives the screen
    // point that was converted to the world.
    void GetPos(const glm::vec2& _Pointer, glm::vec3& _Output, glm::vec3& _ScreenPoint) const;
    // The main camera, looked up again while there is none (it may be made after this component).
    Camera* GetCamera() const;

    PositionType m_PosType = PositionType::SCREEN;
    Transform* m_Transform = nullptr; // our own object's, alive as long as we are
    mutable Ref<Camera> m_Camera;
};
} // namespace Sidestep
