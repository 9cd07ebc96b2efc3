/*
 * Poses a rig from the clip of the current state. Play picks the clip, binds the joints if needed
 * and records where the fade starts; Update then drives Advance, which moves the clock, samples
 * each joint, blends and writes the transforms. Every pose is computed from the rest values stored
 * by Bind, so nothing accumulates from frame to frame.
 */
#include "platform/animation/Animator.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Sidestep
{
namespace
{
// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. The starting object itself is not tested.
Transform* FindDeep(Transform& _Transform, const std::string& _Name)
{
    for (Transform* child : _Transform.Children())
    {
        if (child->GetGameObject().Name() == _Name)
            return child;
        if (Transform* found = FindDeep(*child, _Name))
            return found;
    }
    return nullptr;
}
} // namespace

void Animator::SetAnimationSet(std::shared_ptr<const AnimationSet> _Set)
{
    m_Set = std::move(_Set);
    // The clip pointer belongs to the set, so it is looked up again whenever the set changes. The
    // state name carries over, but its clip may be null in the new set.
    m_Clip = m_Set ? m_Set->Find(m_State) : nullptr;
    m_Bound = false;
}

void Animator::Bind()
{
    // Joints are the descendants named by any track of any clip the set holds; binding once keeps
    // their rest pose (the rig as built) as the base every clip is relative to.
    m_Joints.clear();
    m_Bound = true;
    if (!m_Set)
        return;
    for (const std::string& name : m_Set->Joints())
    {
        // The animator's own object may be a joint too (a gauge that pulses).
        Transform* transform = GetGameObject().Name() == name ? &GetTransform() : FindDeep(GetTransform(), name);
        // A set may name joints this rig lacks; they are left out and the others still play.
        if (!transform)
            continue;
        Joint joint;
        joint.m_Name = name;
        joint.m_Object = &transform->GetGameObject();
        joint.m_RestPosition = transform->LocalPosition();
        joint.m_RestRotation = transform->LocalRotation();
        joint.m_RestScale = transform->LocalScale();
        m_Joints.push_back(std::move(joint));
    }
}

void Animator::Play(const std::string& _State, float _CrossFade)
{
    // The clip is tested too, because a state name can stand without a clip after a set change or
    // during Replay.
    if (_State == m_State && m_Clip)
        return;
    const AnimationClip* clip = m_Set ? m_Set->Find(_State) : nullptr;
    if (!clip)
    {
        if (std::find(m_Reported.begin(), m_Reported.end(), _State) == m_Reported.end())
        {
            m_Reported.push_back(_State);
            Log::Warning("Animator | No animation state \"" + _State + "\" on " + GetGameObject().Name());
        }
        return;
    }
    if (!m_Bound)
        Bind();
    // Fading starts from the last applied pose, even one halfway through another fade, so
    // interrupting a fade causes no jump.
    for (Joint& joint : m_Joints)
        joint.m_FadeFrom = joint.m_Pose;
    m_State = _State;
    m_Clip = clip;
    m_Time = 0.0f;
    m_FadeDuration = std::max(_CrossFade, 0.0f);
    m_Fade = m_FadeDuration;
    // A state played with no fade shows at once, before the next update.
    if (m_FadeDuration <= 0.0f)
        Advance(0.0f);
}

void Animator::Replay(const std::string& _State, float _CrossFade)
{
    // Without a clip, Play no longer takes the state for one already playing and restarts it.
    if (_State == m_State)
        m_Clip = nullptr;
    Play(_State, _CrossFade);
}

// Advance caps a one-shot's time at exactly the duration, so this comparison holds once the end is
// reached.
bool Animator::IsFinished() const { return m_Clip && !m_Clip->m_Loop && m_Time >= m_Clip->m_Duration; }

JointPose Animator::SampleCurrent(const Joint& _Joint) const
{
    if (!m_Clip)
        return {};
    const AnimationTrack* track = m_Clip->FindTrack(_Joint.m_Name);
    // A joint the current clip does not animate goes back to rest instead of keeping the previous
    // state's pose.
    return track ? m_Clip->Sample(*track, m_Time) : JointPose{};
}

void Animator::Update() { Advance((m_UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * m_Speed); }

void Animator::Advance(float _Seconds)
{
    if (!m_Clip)
        return;
    if (!m_Bound)
        Bind();
    m_Time += _Seconds;
    if (!m_Clip->m_Loop)
        m_Time = std::min(m_Time, m_Clip->m_Duration);
    // The absolute value lets a fade finish when the speed is negative. The fade runs on the
    // scaled clock: 0.15 seconds at speed 2 take 0.075.
    m_Fade = std::max(m_Fade - std::abs(_Seconds), 0.0f);
    // With a fade of 0.15 and 0.05 left, the new state weighs about 0.67.
    const float weight = m_FadeDuration > 0.0f ? 1.0f - m_Fade / m_FadeDuration : 1.0f;
    for (Joint& joint : m_Joints)
    {
        GameObject* object = joint.m_Object.Get();
        if (!object)
            continue;
        const JointPose target = SampleCurrent(joint);
        joint.m_Pose = weight >= 1.0f ? target : JointPose::Blend(joint.m_FadeFrom, target, weight);
        Transform& transform = object->GetTransform();
        // The pose rotation stands on the right, so it turns the joint about its own rest axes,
        // while the position offset below is added along the parent's axes.
        transform.SetLocalRotation(joint.m_RestRotation * joint.m_Pose.m_Rotation);
        transform.SetLocalPosition(joint.m_RestPosition + joint.m_Pose.m_Position);
        transform.SetLocalScale(joint.m_RestScale * joint.m_Pose.m_Scale);
    }
}
} // namespace Sidestep
