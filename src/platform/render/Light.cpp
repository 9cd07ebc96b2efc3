/*
 * Looks up the current scene's light; without an engine the answer is nullptr.
 */
#include "platform/render/Light.h"

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"

namespace Sidestep
{
Light* Light::Main()
{
    return Engine::HasCurrent() ? Scene::Current().FindObjectOfType<Light>(false) : nullptr;
}
} // namespace Sidestep
