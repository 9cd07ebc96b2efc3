/*
 * Loads a folder of clips into a set and keeps it in a cache for the process. Load returns the
 * cached set if there is one; otherwise Add files each clip by name and gathers the joint names
 * that an Animator binds to.
 */
#include "platform/animation/AnimationSet.h"

#include "platform/resources/Resources.h"

#include <algorithm>

namespace Sidestep
{
namespace
{
std::map<std::string, std::shared_ptr<const AnimationSet>, std::less<>>& Cache()
{
    static std::map<std::string, std::shared_ptr<const AnimationSet>, std::less<>> s_Cache;
    return s_Cache;
}
} // namespace

std::shared_ptr<const AnimationSet> AnimationSet::Load(std::string_view _Name)
{
    auto& cache = Cache();
    if (auto found = cache.find(_Name); found != cache.end())
        return found->second;
    auto set = std::make_shared<AnimationSet>();
    for (auto& asset : Resources::LoadAll<AnimationClip>("Animation/" + std::string(_Name)).m_Assets)
        set->Add(std::move(asset.m_Data));
    // An empty set is cached too, so clips added to the folder later appear only after ClearCache.
    cache.emplace(std::string(_Name), set);
    return set;
}

// Sets still held elsewhere live on through their shared pointers.
void AnimationSet::ClearCache() { Cache().clear(); }

void AnimationSet::Add(AnimationClip _Clip)
{
    // Inserting at the lower bound keeps the list sorted and free of duplicates, which the binary
    // search relies on.
    for (const AnimationTrack& track : _Clip.m_Tracks)
        if (!std::binary_search(m_Joints.begin(), m_Joints.end(), track.m_Joint))
            m_Joints.insert(std::lower_bound(m_Joints.begin(), m_Joints.end(), track.m_Joint), track.m_Joint);
    // Copied first because the clip that owns the name is moved in the same call. A later clip of
    // the same name replaces the earlier one.
    std::string name = _Clip.m_Name;
    m_Clips.insert_or_assign(std::move(name), std::move(_Clip));
}

const AnimationClip* AnimationSet::Find(std::string_view _State) const
{
    auto found = m_Clips.find(_State);
    return found == m_Clips.end() ? nullptr : &found->second;
}
} // namespace Sidestep
