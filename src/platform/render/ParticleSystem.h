#pragma once
// A particle effect: emits camera-facing sprites from its object, moves and fades them, and is
// played, paused and stopped by the game (dust under runners, impact bursts, shock waves, glows).
// The renderer draws every particle of the scene in one or two calls.
//
// Particles run on scaled game time unless m_UnscaledTime is set, so a slow-motion touchdown slows
// the dust too. They draw random numbers from their own generator, never from the engine's, so an
// effect on screen can never change a match: the same seed plays the same match with or without a
// window.

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace Sidestep
{
struct Particle
{
    glm::vec3 m_Position{0.0f}; // world space
    glm::vec3 m_Velocity{0.0f};
    float m_Age = 0.0f;
    float m_Lifetime = 1.0f;
    float m_Size = 1.0f;
};

struct ParticleSettings
{
    bool m_Looping = true;
    float m_Duration = 1.0f;        // one cycle of emission, seconds
    float m_EmissionRate = 10.0f;   // particles per second while playing
    int m_Burst = 0;                // particles emitted at once by Play
    float m_LifetimeMin = 0.5f;
    float m_LifetimeMax = 1.0f;
    float m_SpeedMin = 1.0f;
    float m_SpeedMax = 3.0f;
    float m_SizeMin = 1.0f;
    float m_SizeMax = 2.0f;
    float m_EndSizeFactor = 1.5f;   // size at the end of life relative to the start
    glm::vec4 m_StartColor{1.0f};
    glm::vec4 m_EndColor{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec3 m_Gravity{0.0f};      // world units / s^2
    float m_Drag = 0.0f;            // fraction of the velocity lost per second
    float m_ShapeRadius = 0.0f;     // emission from a disc of this radius in the object's xz plane
    float m_SpreadDegrees = 25.0f;  // cone around the object's up axis
    int m_MaxParticles = 200;
    bool m_WorldSpace = true;       // false: particles follow the object
    bool m_UnscaledTime = false;
    bool m_PlayOnAwake = false;
    BlendMode m_Blend = BlendMode::Alpha;
};

class ParticleSystem : public Component
{
public:
    ParticleSystem() = default;
    explicit ParticleSystem(const ParticleSettings& _Settings) : m_Settings(_Settings) {}

    ParticleSettings& Settings() { return m_Settings; }
    const ParticleSettings& Settings() const { return m_Settings; }

    // Starts emitting (and fires the burst); resumes a paused effect without a new burst.
    void Play();
    // Freezes emission and every particle where it is.
    void Pause();
    // Stops emitting; particles in flight live out their lives.
    void Stop();
    // Stops and removes every particle at once.
    void StopAndClear();
    void Clear() { m_Particles.clear(); }
    void Emit(int _Count);

    bool IsPlaying() const { return m_Playing && !m_Paused; }
    bool IsPaused() const { return m_Paused; }
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    size_t ParticleCount() const { return m_Particles.size(); }
    const std::vector<Particle>& Particles() const { return m_Particles; }

    // Where a particle with m_WorldSpace false is drawn.
    glm::vec3 WorldPosition(const Particle& _Particle) const;
    glm::vec4 ColorAt(const Particle& _Particle) const;
    float SizeAt(const Particle& _Particle) const;

    // Advances the effect by _Seconds (called every frame by Update; tests may call it directly).
    void Simulate(float _Seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    float NextRandom(); // 0..1
    float RandomRange(float _Min, float _Max) { return _Min + (_Max - _Min) * NextRandom(); }

    ParticleSettings m_Settings;
    std::vector<Particle> m_Particles;
    float m_EmitDebt = 0.0f;
    float m_CycleTime = 0.0f;
    bool m_Playing = false;
    bool m_Paused = false;
    uint32_t m_RandomState = 0;
};
} // namespace Sidestep
