/*
 * Keeps the sprite painters in one static store, whole names in a map and prefixes in a list, and
 * calls the painter that answers a name. Has and Paint both resolve names through Find, so they
 * agree. Nothing is locked, so registration must not overlap with use on another thread.
 */
#include "platform/ui/SpriteRegistry.h"

#include <map>
#include <utility>
#include <vector>

namespace Sidestep
{
namespace
{
struct Painters
{
    std::map<std::string, SpritePainter, std::less<>> m_Exact;
    // Order matters: with "Flag_" added before "Flag_Big_", the name "Flag_Big_X" goes to "Flag_"
    // with the suffix "Big_X".
    std::vector<std::pair<std::string, SpritePainter>> m_Families;
};

Painters& All()
{
    static Painters s_Painters;
    return s_Painters;
}

} // namespace

// _Suffix points into _Name's characters and is left untouched when nothing matches; a later
// AddFamily may move the painter a returned pointer refers to.
const SpritePainter* SpriteRegistry::Find(std::string_view _Name, std::string_view& _Suffix)
{
    Painters& painters = All();
    if (auto exact = painters.m_Exact.find(_Name); exact != painters.m_Exact.end())
    {
        _Suffix = {};
        return &exact->second;
    }
    for (const auto& [prefix, painter] : painters.m_Families)
        if (_Name.starts_with(prefix))
        {
            _Suffix = _Name.substr(prefix.size());
            return &painter;
        }
    return nullptr;
}

void SpriteRegistry::Add(std::string _Name, SpritePainter _Painter) { All().m_Exact[std::move(_Name)] = std::move(_Painter); }

void SpriteRegistry::AddFamily(std::string _Prefix, SpritePainter _Painter)
{
    for (auto& [prefix, painter] : All().m_Families)
        if (prefix == _Prefix)
        {
            // Replacing in place keeps the family's turn in the lookup.
            painter = std::move(_Painter);
            return;
        }
    All().m_Families.emplace_back(std::move(_Prefix), std::move(_Painter));
}

bool SpriteRegistry::Has(std::string_view _Name)
{
    std::string_view suffix;
    return Find(_Name, suffix) != nullptr;
}

bool SpriteRegistry::Paint(std::string_view _Name, SpriteCanvas& _Canvas)
{
    std::string_view suffix;
    const SpritePainter* painter = Find(_Name, suffix);
    if (!painter)
        return false;
    (*painter)(_Canvas, suffix);
    return true;
}
} // namespace Sidestep
