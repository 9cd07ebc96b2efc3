#pragma once
// The game's time scale and the scene-wide effects. The time scale follows the phase (slow motion in
// the pauses of a match, frozen on the result screens) and dips briefly after special actions: the
// slow-motion recovery ramps it back from 0.07 to 1 over a given real duration.
//
// The fixed physics step follows the time scale (0.02 s at full speed), so a slowed match keeps as
// many physics steps per real second as a normal one and its motion stays smooth.

#include "core/SingletonMB.h"
#include "platform/scene/Object.h"
#include "platform/tasks/Coroutine.h"
#include "simulation/PlayerTypes.h"

#include <glm/vec3.hpp>

#include <functional>

namespace Sidestep
{
class FSMManager;
class GameObject;
enum class GamePhase : int32_t;

class FXManager : public SingletonMB<FXManager>
{
public:
    static constexpr float c_SpeedTime = 0.07f;       // the slowed time scale
    static constexpr float c_FixedStep = 0.02f;       // the fixed physics step at time scale 1
    static constexpr float c_ShockWaveSlowTime = 0.2f;

    // The shock-wave effect: a template that spawns its effect at a position (the default is a burst
    // of dust and a ring of light that removes itself).
    std::function<GameObject*(const glm::vec3&)> m_FxShockWavePrefab;

    void ShockWave(const GameObject& _Target, float _Radius, PlayerType _PlayerType);
    void SlowTime(float _Duration);
    bool IsSlowingTime() const { return m_SlowTimeRunning; }

    // The time scale and fixed step a phase sets; SHOP and GAME leave both unchanged (false).
    static bool PhaseTimeScale(GamePhase _Phase, float& _TimeScale, float& _FixedStep);

    void OnDestroySpecific() override;

protected:
    void Awake() override;

private:
    void OnGamePhaseChanged(GamePhase _Phase);
    void StopSlowTime();
    Coroutine SlowTimeRoutine(float _Duration);

    Ref<FSMManager> m_FsmManager;
    uint64_t m_PhaseHandle = 0; // removed when this goes before the phase machine
    CoroutineId m_SlowTime = 0;
    bool m_SlowTimeRunning = false;
};
} // namespace Sidestep
