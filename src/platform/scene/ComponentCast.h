#pragma once
// Component lookups by type without dynamic_cast on the hot path. Every component made through
// AddComponent<T> carries a small index of its concrete class; the first time a lookup for a type
// meets a concrete class it asks dynamic_cast once and remembers the answer (no, or the offset from
// the Component base to the asked type), so later lookups are a table read. A failed dynamic_cast
// compares type names as strings, which made the walks of every UI element's components costly.
//
// The tables are per asked type and grow on the main thread only, like everything of the scene.

#include "platform/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace Sidestep
{
namespace ComponentCastDetail
{
uint32_t NextTypeIndex();

template <typename T>
uint32_t TypeIndexOf()
{
    static const uint32_t s_Index = NextTypeIndex();
    return s_Index;
}

constexpr std::ptrdiff_t c_Unknown = std::numeric_limits<std::ptrdiff_t>::min();
constexpr std::ptrdiff_t c_NotA = std::numeric_limits<std::ptrdiff_t>::max();
} // namespace ComponentCastDetail

// What dynamic_cast<T*>(_Component) answers, remembered per concrete class.
template <typename T>
T* ComponentCast(Component* _Component, uint32_t _TypeIndex)
{
    using namespace ComponentCastDetail;
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>)
        return _Component;
    else
    {
        if (_TypeIndex == 0) // made outside AddComponent: no table entry
            return dynamic_cast<T*>(_Component);
        static std::vector<std::ptrdiff_t> s_Offsets;
        if (_TypeIndex >= s_Offsets.size())
            s_Offsets.resize(_TypeIndex + 1, c_Unknown);
        std::ptrdiff_t& offset = s_Offsets[_TypeIndex];
        if (offset == c_Unknown)
        {
            T* typed = dynamic_cast<T*>(_Component);
            offset = typed ? reinterpret_cast<const char*>(typed) - reinterpret_cast<const char*>(_Component) : c_NotA;
            return typed;
        }
        if (offset == c_NotA)
            return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(_Component) + offset);
    }
}

template <typename T>
T* CastTo(Component* _Component)
{
    return _Component ? ComponentCast<T>(_Component, _Component->m_TypeIndex) : nullptr;
}
} // namespace Sidestep
