#pragma once
// An ordered list of components in which every component knows its own place (a slot field of its
// own, one per list), so taking one out costs no search: its entry turns null at once and the list
// closes up later, in one pass. A component is in a given list at most once.
//
// What must stay true: an entry is either null or a live component whose slot field holds that
// entry's index; a component in no list of this kind holds c_NoSlot. Whoever frees a component takes
// it out first (Remove), so no list ever holds a freed pointer.

#include "platform/scene/Component.h"
#include "platform/scene/detail/ComponentEntry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Sidestep
{
template <uint32_t ComponentEntry::*Slot>
class ComponentList
{
public:
    static constexpr uint32_t c_NoSlot = ComponentEntry::c_NoSlot;

    size_t Size() const { return m_Items.size(); }
    bool Empty() const { return m_Items.empty(); }
    Component* operator[](size_t _Index) const { return m_Items[_Index]; }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }
    const std::vector<Component*>& Items() const { return m_Items; }

    void Push(Component& _Component)
    {
        _Component.m_Entry.get()->*Slot = static_cast<uint32_t>(m_Items.size());
        m_Items.push_back(&_Component);
    }

    void Remove(Component& _Component)
    {
        uint32_t& slot = _Component.m_Entry.get()->*Slot;
        if (slot == c_NoSlot)
            return;
        m_Items[slot] = nullptr;
        slot = c_NoSlot;
        m_HasHoles = true;
    }

    // Keeps, in order, the entries that are not null and that _Keep answers true for.
    template <typename Keep>
    void Compact(Keep _Keep)
    {
        size_t kept = 0;
        for (Component* component : m_Items)
        {
            if (!component)
                continue;
            if (!_Keep(*component))
            {
                component->m_Entry.get()->*Slot = c_NoSlot;
                continue;
            }
            component->m_Entry.get()->*Slot = static_cast<uint32_t>(kept);
            m_Items[kept++] = component;
        }
        m_Items.resize(kept);
        m_HasHoles = false;
    }

    void CloseHoles()
    {
        if (m_HasHoles)
            Compact([](const Component&) { return true; });
    }

    // Empties the list and hands its entries over (nulls included), each now out of the list.
    void TakeAll(std::vector<Component*>& _Into)
    {
        _Into.clear();
        _Into.swap(m_Items);
        for (Component* component : _Into)
            if (component)
                component->m_Entry.get()->*Slot = c_NoSlot;
        m_HasHoles = false;
    }

private:
    std::vector<Component*> m_Items;
    bool m_HasHoles = false;
};
} // namespace Sidestep
