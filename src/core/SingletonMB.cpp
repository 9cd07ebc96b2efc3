/*
 * Scans the current engine's scene for the first live component that the caller's type test
 * accepts, and warns when several match.
 */
#include "core/SingletonMB.h"

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"

namespace Sidestep::SingletonMBDetail
{
Component* FindTheOne(bool (*_IsA)(Component*), std::string_view _TypeName)
{
    if (!Engine::HasCurrent())
        return nullptr;
    Component* first = nullptr;
    int found = 0;
    // found++ runs only on a match, so the first is kept while later ones still count towards the
    // warning.
    for (Component* component : Engine::Current().GetScene().AllComponents())
        if (component && !component->IsDestroying() && _IsA(component) && found++ == 0)
            first = component;
    if (found >= 2)
        Log::Warning("Il y a plusieurs managers du meme type sur la scène : " + std::string(_TypeName));
    return first;
}
} // namespace Sidestep::SingletonMBDetail
