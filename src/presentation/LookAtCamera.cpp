/*
 * Caches Camera::Main() once in Awake and turns the object towards that camera's position in
 * Update; without a camera the object keeps its rotation.
 */
#include "presentation/LookAtCamera.h"

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace Sidestep
{
void LookAtCamera::Awake()
{
    m_Camera = Camera::Main();
    if (!m_Camera)
        Log::Error("Look at camera | Can't find camera");
}

void LookAtCamera::Update()
{
    if (Camera* camera = m_Camera.Get())
        GetTransform().LookAt(camera->GetTransform().Position());
}
} // namespace Sidestep
