/*
 * Spawns and moves particles on the CPU, keeping them in one vector that drawing code reads back
 * through WorldPosition, ColorAt and SizeAt. Each frame Update picks scaled or unscaled time and
 * hands it to Simulate, which ages and moves what is alive, drops what has expired and then emits.
 * m_Playing gates emission alone while m_Paused freezes the whole step, which is how particles
 * outlive a Stop. Every random value comes from NextRandom, so the order of draws in Emit is part
 * of what a seed produces.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Sidestep
{
void ParticleSystem::Awake()
{
    // Seeded from the object's identity: deterministic for a given scene, independent of play.
    m_RandomState = uint32_t(InstanceId() * 2654435761u) | 1u;
    if (m_Settings.m_PlayOnAwake)
        Play();
}

float ParticleSystem::NextRandom()
{
    // The xorshift below maps zero to zero, so a state Awake has not seeded yet must be replaced
    // first.
    if (m_RandomState == 0)
        m_RandomState = 0x9e3779b9u;
    m_RandomState ^= m_RandomState << 13;
    m_RandomState ^= m_RandomState >> 17;
    m_RandomState ^= m_RandomState << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return float(m_RandomState >> 8) / float(1u << 24);
}

void ParticleSystem::Play()
{
    if (m_Playing && m_Paused)
    {
        m_Paused = false;
        return;
    }
    if (m_Playing)
        return;
    m_Playing = true;
    m_Paused = false;
    m_CycleTime = 0.0f;
    m_EmitDebt = 0.0f;
    Emit(m_Settings.m_Burst);
}

void ParticleSystem::Pause()
{
    if (m_Playing || !m_Particles.empty())
    {
        // Set as well, so that the next Play takes its resume branch, without a burst.
        m_Playing = true;
        m_Paused = true;
    }
}

void ParticleSystem::Stop()
{
    m_Playing = false;
    m_Paused = false;
}

void ParticleSystem::StopAndClear()
{
    Stop();
    m_Particles.clear();
}

void ParticleSystem::Emit(int _Count)
{
    const Transform& transform = GetTransform();
    const glm::vec3 origin = m_Settings.m_WorldSpace ? transform.Position() : glm::vec3(0.0f);
    const glm::quat rotation = m_Settings.m_WorldSpace ? transform.Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const float spread = glm::radians(std::clamp(m_Settings.m_SpreadDegrees, 0.0f, 180.0f));
    for (int i = 0; i < _Count && int(m_Particles.size()) < m_Settings.m_MaxParticles; ++i)
    {
        Particle particle;
        const float ringAngle = NextRandom() * glm::two_pi<float>();
        // The square root spreads points evenly over the disc's area: a draw of 0.25 lands at half
        // the radius.
        const float ringRadius = std::sqrt(NextRandom()) * m_Settings.m_ShapeRadius;
        const glm::vec3 offset(std::cos(ringAngle) * ringRadius, 0.0f, std::sin(ringAngle) * ringRadius);
        // A direction inside the cone around local up, uniform over the cap's area.
        const float cosTheta = 1.0f - NextRandom() * (1.0f - std::cos(spread));
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = NextRandom() * glm::two_pi<float>();
        const glm::vec3 direction(std::cos(phi) * sinTheta, cosTheta, std::sin(phi) * sinTheta);
        particle.m_Position = origin + rotation * offset;
        particle.m_Velocity = rotation * direction * RandomRange(m_Settings.m_SpeedMin, m_Settings.m_SpeedMax);
        // The floor keeps the divisions by lifetime in ColorAt and SizeAt away from zero.
        particle.m_Lifetime = std::max(RandomRange(m_Settings.m_LifetimeMin, m_Settings.m_LifetimeMax), 1e-3f);
        particle.m_Size = RandomRange(m_Settings.m_SizeMin, m_Settings.m_SizeMax);
        m_Particles.push_back(particle);
    }
}

void ParticleSystem::Update()
{
    Simulate(m_Settings.m_UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Simulate(float _Seconds)
{
    if (m_Paused || _Seconds <= 0.0f)
        return;
    for (Particle& particle : m_Particles)
    {
        particle.m_Age += _Seconds;
        particle.m_Velocity += m_Settings.m_Gravity * _Seconds;
        // Clamped because a drag of 5 over a 0.3 s step would give -0.5 and reverse the motion.
        particle.m_Velocity *= std::max(0.0f, 1.0f - m_Settings.m_Drag * _Seconds);
        particle.m_Position += particle.m_Velocity * _Seconds;
    }
    // Done before emitting, so the expired ones free room under m_MaxParticles.
    std::erase_if(m_Particles, [](const Particle& _Particle) { return _Particle.m_Age >= _Particle.m_Lifetime; });

    if (!m_Playing)
        return;
    m_CycleTime += _Seconds;
    if (!m_Settings.m_Looping && m_CycleTime >= m_Settings.m_Duration)
    {
        m_Playing = false;
        return;
    }
    m_EmitDebt += m_Settings.m_EmissionRate * _Seconds;
    const int count = int(m_EmitDebt);
    // The fraction is carried over: at 10 per second and 60 steps a second, each step adds about
    // 0.167, so roughly every sixth one emits.
    m_EmitDebt -= float(count);
    Emit(count);
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& _Particle) const
{
    return m_Settings.m_WorldSpace ? _Particle.m_Position : GetTransform().TransformPoint(_Particle.m_Position);
}

glm::vec4 ParticleSystem::ColorAt(const Particle& _Particle) const
{
    const float t = std::clamp(_Particle.m_Age / _Particle.m_Lifetime, 0.0f, 1.0f);
    return glm::mix(m_Settings.m_StartColor, m_Settings.m_EndColor, t);
}

float ParticleSystem::SizeAt(const Particle& _Particle) const
{
    const float t = std::clamp(_Particle.m_Age / _Particle.m_Lifetime, 0.0f, 1.0f);
    return _Particle.m_Size * glm::mix(1.0f, m_Settings.m_EndSizeFactor, t);
}
} // namespace Sidestep
