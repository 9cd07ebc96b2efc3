#include "app/parts/SceneParts.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "presentation/SoundDirector.h"

namespace Sidestep::SceneParts
{
void AddSoundObjects()
{
    // Sound goes where an audio system was made: the window's play and the audio tests. Headless runs
    // and the series simulation make none, and hear nothing, by design. Connected in Connections.cpp.
    if (Engine::Current().GetSystem<AudioSystem>())
        GameObject::Create("SoundDirector")->AddComponent<SoundDirector>();
}
} // namespace Sidestep::SceneParts
