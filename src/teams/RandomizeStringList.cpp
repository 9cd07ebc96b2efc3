/*
 * Draws strings at random from one pool or from several. Requests without duplicates consume a
 * copy of the pool when it is large enough; all others repeat a single independent draw. The draws
 * are static and do not touch s_Instance, which the component's Awake() and OnDestroy() maintain.
 */
#include "teams/RandomizeStringList.h"

#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"

namespace Sidestep
{
namespace
{
// Needs _Count between 0 and the pool's size, which both callers check first. From {a, b, c},
// index 1 takes b and the next draw sees {a, c}. A string listed twice in the pool can still come
// out twice.
std::vector<std::string> DrawWithoutReplacement(std::vector<std::string> _Pool, int _Count)
{
    std::vector<std::string> drawn;
    drawn.reserve(static_cast<size_t>(_Count));
    for (int i = 0; i < _Count; ++i)
    {
        const int index = Random::Range(0, static_cast<int>(_Pool.size()));
        drawn.push_back(std::move(_Pool[static_cast<size_t>(index)]));
        _Pool.erase(_Pool.begin() + index);
    }
    return drawn;
}
} // namespace

void RandomizeStringList::Awake()
{
    if (s_Instance && s_Instance.Get() != this)
    {
        GameObject::Destroy(&GetGameObject());
        return;
    }
    s_Instance = this;
    GameObject::DontDestroyOnLoad(&GetGameObject());
}

void RandomizeStringList::OnDestroy()
{
    // A rejected duplicate also ends up here and must not clear the surviving instance.
    if (s_Instance.Get() == this)
        s_Instance.Reset();
}

std::string RandomizeStringList::GetRandomString(const StringPool* _List)
{
    if (!_List || _List->_Strings.empty())
        return {};
    return _List->_Strings[static_cast<size_t>(Random::Range(0, static_cast<int>(_List->_Strings.size())))];
}

std::vector<std::string> RandomizeStringList::GetRandomStrings(const StringPool* _List, int _NumberRequired, bool _DuplicateAllowed)
{
    if (!_List || _NumberRequired < 1 || _List->_Strings.empty())
        return {};
    const bool enough = static_cast<int>(_List->_Strings.size()) >= _NumberRequired;
    if (!_DuplicateAllowed && enough)
        return DrawWithoutReplacement(_List->_Strings, _NumberRequired);
    if (!_DuplicateAllowed)
        Log::Info("Not enough element in " + _List->m_Name + " to have no duplicate");
    std::vector<std::string> drawn;
    for (int i = 0; i < _NumberRequired; ++i)
        drawn.push_back(GetRandomString(_List));
    return drawn;
}

// Pools are equally likely whatever their size: with pools of 1 and 9 strings, the lone string has
// a chance of 1/2 and each other 1/18.
std::string RandomizeStringList::GetRandomString(const std::vector<const StringPool*>& _Lists)
{
    if (_Lists.empty())
        return {};
    return GetRandomString(_Lists[static_cast<size_t>(Random::Range(0, static_cast<int>(_Lists.size())))]);
}

std::vector<std::string> RandomizeStringList::GetRandomStrings(const std::vector<const StringPool*>& _Lists, int _NumberRequired,
                                                               bool _DuplicateAllowed)
{
    if (_Lists.empty() || _NumberRequired < 1)
        return {};
    if (!_DuplicateAllowed)
    {
        // Merging the pools first gives every entry the same chance, unlike the draw per pool
        // below.
        std::vector<std::string> pooled;
        for (const StringPool* list : _Lists)
            if (list)
                pooled.insert(pooled.end(), list->_Strings.begin(), list->_Strings.end());
        if (static_cast<int>(pooled.size()) >= _NumberRequired)
            return DrawWithoutReplacement(std::move(pooled), _NumberRequired);
        Log::Info("Not enough element in _lists to have no duplicate");
    }
    std::vector<std::string> drawn;
    for (int i = 0; i < _NumberRequired; ++i)
        drawn.push_back(GetRandomString(_Lists));
    return drawn;
}
} // namespace Sidestep
