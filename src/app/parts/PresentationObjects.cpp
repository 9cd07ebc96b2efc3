#include "app/parts/SceneParts.h"

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/window/Window.h"
#include "presentation/CameraShake.h"
#include "presentation/EffectTemplates.h"
#include "presentation/FXManager.h"
#include "presentation/MainCamera.h"
#include "presentation/ParticuleSystemController.h"
#include "presentation/PlayerAppearance.h"
#include "presentation/PlayerMarks.h"
#include "presentation/PossessionCues.h"
#include "presentation/ScreenShaker.h"
#include "simulation/Ball.h"
#include "teams/PlayerManager.h"

namespace Sidestep::SceneParts
{
namespace
{
// Holder (MainCamera, on the ground) -> pivot (placed per phase) -> the camera itself, which the
// shake moves locally without disturbing the pivot's pose.
void AddCamera()
{
    GameObject* holder = GameObject::Create("MainCamera");
    GameObject* pivot = GameObject::Create("CameraPivot", &holder->GetTransform());
    // The menu shot keeps the pivot's authored x and z: a few strides in front of the user's runner,
    // looking back at him with the stadium behind.
    pivot->GetTransform().SetLocalPosition({0.0f, 24.87f, -100.0f});
    GameObject* lens = GameObject::Create("Camera", &pivot->GetTransform());
    lens->SetTag("MainCamera");
    Camera* camera = lens->AddComponent<Camera>();
    camera->SetMain(true);
    camera->SetFieldOfView(60.0f);
    camera->SetClipPlanes(2.0f, 4000.0f);
    lens->AddComponent<CameraShake>();
    lens->AddComponent<ScreenShaker>();
    GameObject* rankUp = GameObject::Create("FxRankUp", &lens->GetTransform());
    rankUp->GetTransform().SetLocalPosition({0.0f, 0.0f, 60.0f});
    EffectTemplates::Confetti(*rankUp);
    rankUp->AddComponent<ParticuleSystemController>();
    holder->AddComponent<MainCamera>();
}

} // namespace

void AddPresentationObjects()
{
    // The time scale and the scene's effects exist in every run: they shape the match itself.
    GameObject::Create("FXManager")->AddComponent<FXManager>();
    AddCamera();
    // Gaining and losing the ball are told at once (a sound, a vibration, the mark, a word).
    GameObject::Create("PossessionCues")->AddComponent<PossessionCues>();

    // What is only seen: built when something draws it.
    if (!Engine::Current().GetSystem<Window>())
        return;
    RenderSettings::Reset();
    AddLooksObjects();
    GameObject::Create("PlayerAppearance")->AddComponent<PlayerAppearance>();
    PlayerMarks::Build();
}
} // namespace Sidestep::SceneParts
