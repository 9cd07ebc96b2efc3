#pragma once
// The effect templates we have no artist for, built from particle systems. Each spawns a new object
// at a world position; the one-shot ones remove themselves once their particles are gone.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Sidestep
{
class GameObject;
class ParticleSystem;

class EffectTemplates
{
public:
    // A flash of sparks and a puff of turf where two players meet.
    static GameObject* Impact(const glm::vec3& _Position);
    // A wide ring of dust and light.
    static GameObject* ShockWave(const glm::vec3& _Position);

    // Effects carried by a player (children of _Parent), stopped until played.
    static ParticleSystem* RunningDust(GameObject& _Parent);
    static ParticleSystem* SprintStreaks(GameObject& _Parent);
    static ParticleSystem* OverSpeedGlow(GameObject& _Parent);
    static ParticleSystem* BoostBurst(GameObject& _Parent);
    // Sparkles circling a player who cannot move.
    static ParticleSystem* Stunned(GameObject& _Parent);
    // A celebratory burst of confetti (the rank-up).
    static ParticleSystem* Confetti(GameObject& _Parent);
};
} // namespace Sidestep
