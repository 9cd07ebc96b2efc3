/*
 * Hands out each screen's fade lengths from a cache, where a failed load is stored as defaults and
 * so is not tried again.
 */
#include "ui/ViewTuning.h"

#include "platform/resources/Resources.h"

#include <map>

namespace Sidestep
{
const ViewTuning& ViewTuning::For(std::string_view _Screen)
{
    // Map entries stay put when others are added, so references handed out earlier remain valid.
    static std::map<std::string, ViewTuning, std::less<>> s_Loaded;
    if (const auto it = s_Loaded.find(_Screen); it != s_Loaded.end())
        return it->second;
    const AssetResult<ViewTuning> loaded = Resources::Load<ViewTuning>(std::string(c_ResourceFolder) + std::string(_Screen));
    return s_Loaded.emplace(std::string(_Screen), loaded.Ok() ? loaded.m_Data : ViewTuning{}).first->second;
}
} // namespace Sidestep
