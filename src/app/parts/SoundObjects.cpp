#include "app/parts/SceneParts.h"

#include "core/FSMManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/SoundDirector.h"
#include "progression/RankingManager.h"
#include "simulation/Ball.h"
#include "teams/PlayerManager.h"
#include "ui/ProgressionView.h"
#include "ui/SettingsView.h"
#include "ui/UIEvents.h"

namespace Sidestep::SceneParts
{
namespace
{
template <typename T>
T& Required(T* _Part, const char* _Name)
{
    if (!_Part)
    {
        Log::Error(std::string("The sound director needs the ") + _Name + ", which the game scene lacks");
        std::abort();
    }
    return *_Part;
}
} // namespace

void AddSoundObjects()
{
    // Sound goes where an audio system was made: the window's play and the audio tests. Headless runs
    // and the series simulation make none, and hear nothing, by design.
    AudioSystem* audio = Engine::Current().GetSystem<AudioSystem>();
    if (!audio)
        return;
    SoundDirector* director = GameObject::Create("SoundDirector")->AddComponent<SoundDirector>();
    director->Connect(*audio, Required(FSMManager::Instance(), "phase machine"), Required(Ball::Instance(), "ball"),
                      Required(PlayerManager::Instance(), "player manager"), Required(RankingManager::Instance(), "ranking manager"));

    const Ref<SoundDirector> sound(director);
    Required(ProgressionView::Instance(), "match HUD").OnCountdownAlert.Add([sound](int _SecondsLeft) {
        if (sound)
            sound->OnCountdownAlert(_SecondsLeft);
    });
    Required(SettingsView::Instance(), "settings panel").OnSoundChanged.Add([sound](bool _On) {
        if (sound)
            sound->SetSoundOn(_On);
    });
    Required(Scene::Current().FindObjectOfType<UIEvents>(), "button hook").OnButtonClicked.Add([sound] {
        if (sound)
            sound->OnButtonClicked();
    });
}
} // namespace Sidestep::SceneParts
