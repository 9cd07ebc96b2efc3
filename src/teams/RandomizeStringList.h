#pragma once
// Uniform draws of strings from pools, on the engine's generator. One instance serves the whole
// process: the first one created wins, a later one destroys its own object, and it survives scene loads.

#include "platform/scene/Component.h"
#include "teams/StringPool.h"

#include <string>
#include <vector>

namespace Sidestep
{
class RandomizeStringList : public Component
{
public:
    static RandomizeStringList* Instance() { return s_Instance.Get(); }

    // The empty string when the pool is missing or empty.
    static std::string GetRandomString(const StringPool* _List);
    // Exactly _NumberRequired strings (none for a missing or empty pool or a count below 1). Without
    // duplicates when asked and the pool is large enough; otherwise with, and a log line says so.
    static std::vector<std::string> GetRandomStrings(const StringPool* _List, int _NumberRequired, bool _DuplicateAllowed);
    // The same over several pools, one pool drawn per string.
    static std::string GetRandomString(const std::vector<const StringPool*>& _Lists);
    static std::vector<std::string> GetRandomStrings(const std::vector<const StringPool*>& _Lists, int _NumberRequired,
                                                     bool _DuplicateAllowed);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Ref<RandomizeStringList> s_Instance;
};
} // namespace Sidestep
