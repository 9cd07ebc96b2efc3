/*
 * Builds effects by filling in particle settings and attaching one or more particle systems to
 * scene objects. World effects get a root of their own plus a component that destroys it when the
 * particles are gone; carried effects become children of the given parent and are returned so that
 * the caller can play them. Burst supplies the common settings for effects that emit all at once,
 * and its callers then override single fields.
 */
#include "presentation/EffectTemplates.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace Sidestep
{
namespace
{
// Removes a one-shot effect's object once every particle of it has died.
class RemoveWhenFinished : public Component
{
protected:
    // The first system still alive ends the check, so the longest-lived one decides when the
    // object goes. An object without any system would be destroyed on the first call, which is why
    // the effects add their systems before this component can run.
    void LateUpdate() override
    {
        for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
            if (system->IsAlive())
                return;
        GameObject::Destroy(&GetGameObject());
    }
};

// Each system sits on a child object of its own, so one root can hold several and each can be
// offset separately.
ParticleSystem* AddSystem(GameObject& _Parent, const char* _Name, const ParticleSettings& _Settings)
{
    GameObject* object = GameObject::Create(_Name, &_Parent.GetTransform());
    return object->AddComponent<ParticleSystem>(_Settings);
}

// Speed and size are upper limits: a speed of 60 gives 30 to 60, a size of 3 gives 1.8 to 3. With
// the emission rate at zero, the burst is the only source of particles.
ParticleSettings Burst(int _Count, float _Speed, float _Size, const glm::vec4& _Color, BlendMode _Blend)
{
    ParticleSettings settings;
    settings.m_Looping = false;
    settings.m_Duration = 0.05f;
    settings.m_EmissionRate = 0.0f;
    settings.m_Burst = _Count;
    settings.m_SpeedMin = _Speed * 0.5f;
    settings.m_SpeedMax = _Speed;
    settings.m_SizeMin = _Size * 0.6f;
    settings.m_SizeMax = _Size;
    settings.m_LifetimeMin = 0.25f;
    settings.m_LifetimeMax = 0.6f;
    settings.m_StartColor = _Color;
    // The end colour keeps the same red, green and blue with zero alpha, so particles fade out
    // without changing hue.
    settings.m_EndColor = glm::vec4(glm::vec3(_Color), 0.0f);
    settings.m_Drag = 3.0f;
    settings.m_Blend = _Blend;
    // One-shot effects have no caller to start them. Carried effects built on Burst must switch
    // this off again.
    settings.m_PlayOnAwake = true;
    return settings;
}

// The root is created without a parent, so the effect stays where it was spawned when the players
// move on.
GameObject* OneShot(const char* _Name, const glm::vec3& _Position)
{
    GameObject* root = GameObject::Create(_Name);
    root->GetTransform().SetPosition(_Position);
    return root;
}
} // namespace

GameObject* EffectTemplates::Impact(const glm::vec3& _Position)
{
    GameObject* root = OneShot("FxCollision", _Position + glm::vec3(0.0f, 10.0f, 0.0f));
    ParticleSettings sparks = Burst(18, 60.0f, 3.0f, {1.0f, 0.9f, 0.55f, 1.0f}, BlendMode::Additive);
    sparks.m_SpreadDegrees = 100.0f;
    sparks.m_EndSizeFactor = 0.3f;
    AddSystem(*root, "Sparks", sparks);
    // A single particle with no speed stays in place and reads as a flash. It starts at 15.6 to 26
    // units and swells by 1.8, to 46.8 at most.
    ParticleSettings flash = Burst(1, 0.0f, 26.0f, {1.0f, 1.0f, 0.85f, 0.8f}, BlendMode::Additive);
    // Equal limits take the randomness out, so each flash lasts the same time.
    flash.m_LifetimeMin = flash.m_LifetimeMax = 0.18f;
    flash.m_EndSizeFactor = 1.8f;
    AddSystem(*root, "Flash", flash);
    root->AddComponent<RemoveWhenFinished>();
    return root;
}

GameObject* EffectTemplates::ShockWave(const glm::vec3& _Position)
{
    GameObject* root = OneShot("FxShockWave", _Position + glm::vec3(0.0f, 2.0f, 0.0f));
    ParticleSettings ring = Burst(60, 160.0f, 14.0f, {0.85f, 0.80f, 0.65f, 0.7f}, BlendMode::Alpha);
    ring.m_SpreadDegrees = 88.0f; // almost flat: a ring along the ground
    ring.m_LifetimeMin = 0.5f;
    ring.m_LifetimeMax = 0.8f;
    ring.m_EndSizeFactor = 2.5f;
    AddSystem(*root, "Dust", ring);
    // The same still-particle approach as the impact flash, but larger: up to 60 units at the
    // start and four times that at the end.
    ParticleSettings glow = Burst(1, 0.0f, 60.0f, {0.7f, 0.85f, 1.0f, 0.7f}, BlendMode::Additive);
    glow.m_LifetimeMin = glow.m_LifetimeMax = 0.35f;
    glow.m_EndSizeFactor = 4.0f;
    AddSystem(*root, "Glow", glow);
    root->AddComponent<RemoveWhenFinished>();
    return root;
}

// At 14 particles a second living at most 0.7 s, about ten exist at once. Raising either value
// raises that number in proportion.
ParticleSystem* EffectTemplates::RunningDust(GameObject& _Parent)
{
    ParticleSettings dust;
    dust.m_EmissionRate = 14.0f;
    dust.m_LifetimeMin = 0.35f;
    dust.m_LifetimeMax = 0.7f;
    dust.m_SpeedMin = 2.0f;
    dust.m_SpeedMax = 6.0f;
    dust.m_SizeMin = 2.5f;
    dust.m_SizeMax = 4.5f;
    dust.m_EndSizeFactor = 2.2f;
    dust.m_StartColor = {0.75f, 0.72f, 0.60f, 0.45f};
    dust.m_EndColor = {0.75f, 0.72f, 0.60f, 0.0f};
    dust.m_ShapeRadius = 3.0f;
    dust.m_SpreadDegrees = 60.0f;
    dust.m_Drag = 2.0f;
    return AddSystem(_Parent, "FxRunning", dust);
}

ParticleSystem* EffectTemplates::SprintStreaks(GameObject& _Parent)
{
    ParticleSettings streaks;
    streaks.m_EmissionRate = 24.0f;
    streaks.m_LifetimeMin = 0.2f;
    streaks.m_LifetimeMax = 0.35f;
    streaks.m_SpeedMin = 4.0f;
    streaks.m_SpeedMax = 10.0f;
    streaks.m_SizeMin = 1.5f;
    streaks.m_SizeMax = 2.5f;
    streaks.m_EndSizeFactor = 0.4f;
    streaks.m_StartColor = {1.0f, 1.0f, 1.0f, 0.55f};
    streaks.m_EndColor = {0.8f, 0.9f, 1.0f, 0.0f};
    streaks.m_ShapeRadius = 5.0f;
    streaks.m_Blend = BlendMode::Additive;
    ParticleSystem* system = AddSystem(_Parent, "FxSprinting", streaks);
    // The offset is local to the parent, so the emitter keeps its height above the player while
    // moving along.
    system->GetTransform().SetLocalPosition({0.0f, 6.0f, 0.0f});
    return system;
}

ParticleSystem* EffectTemplates::OverSpeedGlow(GameObject& _Parent)
{
    ParticleSettings glow;
    glow.m_EmissionRate = 30.0f;
    glow.m_LifetimeMin = 0.25f;
    glow.m_LifetimeMax = 0.4f;
    glow.m_SpeedMin = 5.0f;
    glow.m_SpeedMax = 15.0f;
    glow.m_SizeMin = 3.0f;
    glow.m_SizeMax = 5.0f;
    // Particles shrink to a fifth of their size while turning from orange to a transparent red.
    glow.m_EndSizeFactor = 0.2f;
    glow.m_StartColor = {1.0f, 0.65f, 0.15f, 0.8f};
    glow.m_EndColor = {1.0f, 0.2f, 0.05f, 0.0f};
    glow.m_ShapeRadius = 4.0f;
    glow.m_Blend = BlendMode::Additive;
    ParticleSystem* system = AddSystem(_Parent, "FxOverSpeed", glow);
    system->GetTransform().SetLocalPosition({0.0f, 4.0f, 0.0f});
    return system;
}

ParticleSystem* EffectTemplates::BoostBurst(GameObject& _Parent)
{
    ParticleSettings boost = Burst(40, 50.0f, 5.0f, {0.4f, 0.8f, 1.0f, 0.9f}, BlendMode::Additive);
    // Without this override the burst would go off when the player is built instead of when the
    // boost is played.
    boost.m_PlayOnAwake = false;
    boost.m_SpreadDegrees = 70.0f;
    ParticleSystem* system = AddSystem(_Parent, "FxBoosting", boost);
    system->GetTransform().SetLocalPosition({0.0f, 8.0f, 0.0f});
    return system;
}

ParticleSystem* EffectTemplates::Stunned(GameObject& _Parent)
{
    ParticleSettings stars;
    stars.m_EmissionRate = 10.0f;
    stars.m_LifetimeMin = 0.6f;
    stars.m_LifetimeMax = 0.9f;
    stars.m_SpeedMin = 3.0f;
    stars.m_SpeedMax = 6.0f;
    stars.m_SizeMin = 1.8f;
    stars.m_SizeMax = 2.8f;
    stars.m_EndSizeFactor = 0.5f;
    stars.m_StartColor = {1.0f, 0.95f, 0.4f, 1.0f};
    stars.m_EndColor = {1.0f, 0.6f, 0.2f, 0.0f};
    stars.m_ShapeRadius = 5.0f;
    stars.m_SpreadDegrees = 15.0f;
    // Particles are simulated relative to the emitter, so they stay with the player instead of
    // being left behind when the object moves.
    stars.m_WorldSpace = false;
    stars.m_Blend = BlendMode::Additive;
    ParticleSystem* system = AddSystem(_Parent, "FxImmobile", stars);
    system->GetTransform().SetLocalPosition({0.0f, 22.0f, 0.0f});
    return system;
}

ParticleSystem* EffectTemplates::Confetti(GameObject& _Parent)
{
    ParticleSettings confetti = Burst(120, 90.0f, 2.5f, {1.0f, 0.85f, 0.3f, 1.0f}, BlendMode::Alpha);
    confetti.m_PlayOnAwake = false;
    // Longer lives than Burst's default give gravity time to pull the pieces back down after they
    // shoot out.
    confetti.m_LifetimeMin = 1.2f;
    confetti.m_LifetimeMax = 2.0f;
    confetti.m_Gravity = {0.0f, -60.0f, 0.0f};
    confetti.m_Drag = 1.2f;
    // A factor of one keeps the pieces at full size; only their alpha fades.
    confetti.m_EndSizeFactor = 1.0f;
    confetti.m_UnscaledTime = true; // the rank-up plays on the frozen result screen
    return AddSystem(_Parent, "FxRankUp", confetti);
}
} // namespace Sidestep
