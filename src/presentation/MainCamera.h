#pragma once
// The game camera, posed for every phase: fixed shots for the menu, the shop and the result screens;
// during play a rig that follows the user's runner and leans ahead in the running direction; in the
// touchdown and golden-goal pauses a slow orbit around the ball on real time (the game itself runs at
// 0.07 then).
//
// Two levels: this component's object is the holder (on the ground; its yaw sets the view
// direction), its first child is the camera pivot, placed by a local position and rotation. The
// Camera component itself sits on or under the pivot (under it when a CameraShake moves it).

#include "core/SingletonMB.h"
#include "platform/scene/Object.h"
#include "presentation/CameraData.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Sidestep
{
class Ball;
class Camera;
class FSMManager;
class ParticleSystem;
class Player;
enum class GamePhase : int32_t;

class MainCamera : public SingletonMB<MainCamera>
{
public:
    float m_SpeedMin = 1.5f;
    float m_SpeedMax = 10.0f;
    float m_TouchdownRotationSpeed = 12.0f; // degrees per real second
    float m_RotationSpeed = 3.0f;
    std::vector<CameraData> m_CameraSettings;
    float m_LookDistanceDirection = 20.0f;
    // Back to the play: a runner without the ball who stands in an end zone, or farther than this
    // from the ball, is no longer what the player needs to see. The camera then follows the ball
    // instead, at the running rate, so the play is back in view within about a second.
    float m_FarFromPlay = 110.0f;
    // The point the rig follows this step: the runner, or the ball when he is away from the play.
    glm::vec3 FollowTarget() const;
    bool IsFollowingBall() const;
    bool m_CameraLookDirection = true;
    Ref<Player> m_Player;

    int CameraIndex() const { return m_CameraIndex; }
    // Applies the preset at once (an index outside the presets is ignored).
    void SetCameraIndex(int _Index);
    void SetUpBasicSettings(int _CameraIndex);
    void GamePhaseChange(GamePhase _Gamephase);

    Camera* GetCamera() const { return m_Camera.Get(); }
    Transform* Pivot() const;
    ParticleSystem* RankUpEffect() const { return m_FxRankUp.Get(); }
    const glm::vec3& BasicLocalPosition() const { return m_BasicLocalPosition; }

    void OnDestroySpecific() override;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void LookAhead(float _Step);
    GamePhase Phase() const;

    int m_CameraIndex = 0;
    Ref<Camera> m_Camera;
    Ref<GameObject> m_Pivot;
    Ref<Ball> m_Ball;
    Ref<FSMManager> m_FsmManager;
    uint64_t m_PhaseHandle = 0; // removed when this goes before the phase machine
    Ref<ParticleSystem> m_FxRankUp;
    glm::vec3 m_BasicLocalPosition{0.0f};
    glm::quat m_BasicLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat m_BasicLocalHolderRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
} // namespace Sidestep
