#pragma once
// Keeps its object turned towards the main camera (signs, glows, name boards).

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace Sidestep
{
class Camera;

class LookAtCamera : public Component
{
protected:
    void Awake() override;
    void Update() override;

private:
    Ref<Camera> m_Camera;
};
} // namespace Sidestep
