#pragma once
// Plays named states of an AnimationSet on the joints under its object (found by name, at any depth),
// blending briefly from the previous pose so that a runner who starts sprinting does not snap.
//
// Playing the state that is already playing changes nothing (the game asks for its state every
// frame). An unknown state is reported once per name and otherwise ignored: the rig keeps its pose.
// Time runs on scaled game time times the playback speed, or on real time for UI animations.

#include "platform/animation/AnimationSet.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Sidestep
{
class GameObject;

class Animator : public Component
{
public:
    static constexpr float c_DefaultCrossFade = 0.15f;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimationSet> _Set) : m_Set(std::move(_Set)) {}

    void SetAnimationSet(std::shared_ptr<const AnimationSet> _Set);
    const AnimationSet* GetAnimationSet() const { return m_Set.get(); }

    void Play(const std::string& _State, float _CrossFade = c_DefaultCrossFade);
    // Plays _State from its start even when it is the current state (a pulse that repeats).
    void Replay(const std::string& _State, float _CrossFade = 0.0f);
    bool HasState(const std::string& _State) const { return m_Set && m_Set->Find(_State); }
    const std::string& CurrentState() const { return m_State; }
    // Seconds into the current state, scaled by the speed.
    float StateTime() const { return m_Time; }
    // A one-shot state has reached its end (a looping one never does).
    bool IsFinished() const;

    float Speed() const { return m_Speed; }
    void SetSpeed(float _Speed) { m_Speed = _Speed; }
    bool UsesUnscaledTime() const { return m_UnscaledTime; }
    void SetUnscaledTime(bool _Unscaled) { m_UnscaledTime = _Unscaled; }

    // Advances by _Seconds of the animator's clock and poses the joints (Update calls it).
    void Advance(float _Seconds);

protected:
    void Update() override;

private:
    struct Joint
    {
        std::string m_Name;
        Ref<GameObject> m_Object;
        glm::vec3 m_RestPosition{0.0f};
        glm::quat m_RestRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 m_RestScale{1.0f};
        JointPose m_Pose;       // the last applied pose, relative to rest
        JointPose m_FadeFrom;   // the pose when the current cross-fade began
    };

    void Bind();
    JointPose SampleCurrent(const Joint& _Joint) const;

    std::shared_ptr<const AnimationSet> m_Set;
    const AnimationClip* m_Clip = nullptr;
    std::string m_State;
    std::vector<Joint> m_Joints;
    std::vector<std::string> m_Reported;
    float m_Time = 0.0f;
    float m_Speed = 1.0f;
    float m_Fade = 0.0f;         // seconds of cross-fade left
    float m_FadeDuration = 0.0f;
    bool m_Bound = false;
    bool m_UnscaledTime = false;
};
} // namespace Sidestep
