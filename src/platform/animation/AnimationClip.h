#pragma once
// A named animation authored as data (data/Animation/<controller>/<state>.json): for each joint of a
// rig, keys of a rotation (Euler degrees, applied on top of the joint's rest pose), an offset of its
// position and a factor on its scale. Between keys the pose eases in and out (smoothstep), which is
// what hand-authored cycles of four or five keys need to look alive.
//
//     { "m_Name": "Running", "m_Duration": 0.6, "m_Loop": true,
//       "m_Tracks": [ { "m_Joint": "UpperLeg.L",
//                       "m_Keys": [ { "m_Time": 0.0, "m_Rotation": [-40, 0, 0] },
//                                   { "m_Time": 0.3, "m_Rotation": [35, 0, 0] } ] } ] }
//
// A looping clip wraps from its last key back to its first at m_Duration; a one-shot holds its last
// key once played.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Sidestep
{
class FieldReader;

struct AnimationKey
{
    float m_Time = 0.0f;
    glm::vec3 m_Rotation{0.0f};
    glm::vec3 m_Position{0.0f};
    glm::vec3 m_Scale{1.0f};

    void Read(FieldReader& _Reader);
};

struct AnimationTrack
{
    std::string m_Joint;
    std::vector<AnimationKey> m_Keys; // sorted by time once the clip is read

    void Read(FieldReader& _Reader);
};

// The pose of one joint relative to its rest pose.
struct JointPose
{
    glm::quat m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_Position{0.0f};
    glm::vec3 m_Scale{1.0f};

    static JointPose Blend(const JointPose& _From, const JointPose& _To, float _Weight);
};

struct AnimationClip
{
    std::string m_Name;
    float m_Duration = 1.0f;
    bool m_Loop = true;
    std::vector<AnimationTrack> m_Tracks;

    void Read(FieldReader& _Reader);

    // The pose of track _Track at _Time seconds from the clip's start (any time, even negative).
    JointPose Sample(const AnimationTrack& _Track, float _Time) const;
    const AnimationTrack* FindTrack(const std::string& _Joint) const;
};
} // namespace Sidestep
