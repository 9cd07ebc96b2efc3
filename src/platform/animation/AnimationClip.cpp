/*
 * Reads keyframed clips and turns a time into a joint pose. Reading checks the values and sorts
 * the keys, and Sample depends on both. Sample finds the two keys around the time, treating the
 * end and start of a loop as neighbours, and eases between them. Blend mixes two finished poses,
 * which serves cross-fades between clips.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/resources/FieldReader.h"

#include <algorithm>
#include <cmath>

namespace Sidestep
{
namespace
{
glm::quat FromEuler(const glm::vec3& _Degrees)
{
    // The same convention as Transform's Euler angles: z, then x, then y.
    const glm::vec3 r = glm::radians(_Degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) * glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

JointPose PoseOf(const AnimationKey& _Key) { return {FromEuler(_Key.m_Rotation), _Key.m_Position, _Key.m_Scale}; }

JointPose Ease(const AnimationKey& _From, const AnimationKey& _To, float _T)
{
    // Smoothstep has zero slope at both ends, so a joint slows into each key: 0.25 becomes about
    // 0.156, while 0.5 stays 0.5.
    const float t = _T * _T * (3.0f - 2.0f * _T);
    // Euler values are mixed before conversion so that a key of 200 degrees turns the long way,
    // as the author wrote it.
    AnimationKey mixed;
    mixed.m_Rotation = glm::mix(_From.m_Rotation, _To.m_Rotation, t);
    mixed.m_Position = glm::mix(_From.m_Position, _To.m_Position, t);
    mixed.m_Scale = glm::mix(_From.m_Scale, _To.m_Scale, t);
    return PoseOf(mixed);
}
} // namespace

void AnimationKey::Read(FieldReader& _Reader)
{
    _Reader.Read("m_Time", m_Time);
    _Reader.ReadOptional("m_Rotation", m_Rotation);
    _Reader.ReadOptional("m_Position", m_Position);
    _Reader.ReadOptional("m_Scale", m_Scale);
    _Reader.Check(std::isfinite(m_Time) && m_Time >= 0.0f, "m_Time", "must be 0 or more");
}

void AnimationTrack::Read(FieldReader& _Reader)
{
    _Reader.Read("m_Joint", m_Joint);
    _Reader.Read("m_Keys", m_Keys);
    _Reader.Check(!m_Keys.empty(), "m_Keys", "must hold at least one key");
    // Sample's search needs ascending times. The stable sort keeps keys of equal time in file
    // order.
    std::stable_sort(m_Keys.begin(), m_Keys.end(), [](const AnimationKey& _A, const AnimationKey& _B) { return _A.m_Time < _B.m_Time; });
}

void AnimationClip::Read(FieldReader& _Reader)
{
    _Reader.Read("m_Name", m_Name);
    _Reader.ReadOptional("m_Duration", m_Duration);
    _Reader.ReadOptional("m_Loop", m_Loop);
    _Reader.ReadOptional("m_Tracks", m_Tracks);
    // Sample divides looped time by the duration through fmod, and a zero there would give NaN.
    _Reader.Check(std::isfinite(m_Duration) && m_Duration > 0.0f, "m_Duration", "must be above 0");
}

// When two tracks name the same joint, the first one is used.
const AnimationTrack* AnimationClip::FindTrack(const std::string& _Joint) const
{
    for (const AnimationTrack& track : m_Tracks)
        if (track.m_Joint == _Joint)
            return &track;
    return nullptr;
}

JointPose AnimationClip::Sample(const AnimationTrack& _Track, float _Time) const
{
    const std::vector<AnimationKey>& keys = _Track.m_Keys;
    // A default JointPose changes nothing, so the joint stays at rest.
    if (keys.empty())
        return {};
    if (keys.size() == 1)
        return PoseOf(keys.front());
    float time = _Time;
    if (m_Loop)
    {
        // fmod keeps the sign of its input, so negative times need one more duration: -0.1 in a
        // clip of 0.6 becomes 0.5.
        time = std::fmod(time, m_Duration);
        if (time < 0.0f)
            time += m_Duration;
    }
    if (time <= keys.front().m_Time)
    {
        if (!m_Loop)
            return PoseOf(keys.front());
        // Between the last key and the first key of the next cycle.
        const float span = keys.front().m_Time + m_Duration - keys.back().m_Time;
        // With keys at 0.1 and 0.5 and a duration of 0.6, the gap across the wrap is 0.2. Time
        // 0.05 lies 0.15 past the last key, so t is 0.75.
        const float t = span > 1e-6f ? (time + m_Duration - keys.back().m_Time) / span : 1.0f;
        return Ease(keys.back(), keys.front(), std::clamp(t, 0.0f, 1.0f));
    }
    if (time >= keys.back().m_Time)
    {
        if (!m_Loop)
            return PoseOf(keys.back());
        const float span = keys.front().m_Time + m_Duration - keys.back().m_Time;
        // The same gap before the wrap: time 0.55 with those keys gives t = 0.25, so the motion
        // continues unbroken into the next cycle.
        const float t = span > 1e-6f ? (time - keys.back().m_Time) / span : 1.0f;
        return Ease(keys.back(), keys.front(), std::clamp(t, 0.0f, 1.0f));
    }
    // The first key strictly later than the time. The returns above leave a time between the first
    // and last keys, so both this key and the one before it exist.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float _T, const AnimationKey& _Key) { return _T < _Key.m_Time; });
    const AnimationKey& to = *next;
    const AnimationKey& from = *(next - 1);
    const float span = to.m_Time - from.m_Time;
    // Keys almost at the same time would make the division blow up; the later key is taken
    // instead.
    return Ease(from, to, span > 1e-6f ? (time - from.m_Time) / span : 1.0f);
}

JointPose JointPose::Blend(const JointPose& _From, const JointPose& _To, float _Weight)
{
    const float w = std::clamp(_Weight, 0.0f, 1.0f);
    // Slerp takes the shorter way round, unlike Ease, which follows the authored Euler angles.
    return {glm::slerp(_From.m_Rotation, _To.m_Rotation, w), glm::mix(_From.m_Position, _To.m_Position, w), glm::mix(_From.m_Scale, _To.m_Scale, w)};
}
} // namespace Sidestep
