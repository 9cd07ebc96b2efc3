#pragma once
// The states an Animator can play: animation clips by state name, authored as one JSON file per
// clip under data/Animation/<set>/ (for instance data/Animation/Player/Running.json). Loaded once
// per set and shared by every animator that plays it.

#include "platform/animation/AnimationClip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Sidestep
{
class AnimationSet
{
public:
    // The set in data/Animation/<_Name>. Bad files are reported through Resources (file and field
    // named) and left out; a missing folder gives an empty set. Loaded once, then shared.
    static std::shared_ptr<const AnimationSet> Load(std::string_view _Name);
    // Forgets the loaded sets (tests that change the data root).
    static void ClearCache();

    void Add(AnimationClip _Clip);
    const AnimationClip* Find(std::string_view _State) const;
    size_t Count() const { return m_Clips.size(); }
    // Every joint any clip animates, sorted.
    const std::vector<std::string>& Joints() const { return m_Joints; }

private:
    std::map<std::string, AnimationClip, std::less<>> m_Clips;
    std::vector<std::string> m_Joints;
};
} // namespace Sidestep
