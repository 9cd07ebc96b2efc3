// Reads arbitrary bytes as every kind of authored data record the game loads. Nothing may crash or
// hang; a record either loads whole or reports errors, each naming the file.

#include "ai/BehaviourCaracsData.h"
#include "ai/BehaviourData.h"
#include "match/GameManager.h"
#include "platform/animation/AnimationClip.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "presentation/CameraData.h"
#include "progression/BallSkinData.h"
#include "progression/CelebrationData.h"
#include "progression/PlayerSkinData.h"
#include "progression/RankData.h"
#include "progression/TeamColorData.h"
#include "simulation/CharacterData.h"
#include "simulation/PitchData.h"
#include "simulation/PlayerBodyData.h"
#include "teams/PlayerData.h"
#include "teams/StringPool.h"
#include "teams/TeamAssets.h"
#include "teams/TeamData.h"
#include "ui/ViewTuning.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{
using namespace Sidestep;

// Aborts rather than returning an error, because a fuzzer or a plain replay run notices a broken
// rule only when the process dies. Unlike assert, the check stays in builds that define NDEBUG.
void Require(bool _Condition, const char* _What)
{
    if (!_Condition)
    {
        std::fprintf(stderr, "authored_data: %s\n", _What);
        std::abort();
    }
}

// Parses the text as one record type and checks only the form of the errors; a refused record is a
// normal outcome. Searching backwards from position 0 can match only at the start, so "fuzz.json:
// bad field" passes, while "bad field in fuzz.json: x" gives npos and aborts.
template <class T>
void ReadAs(std::string_view _Text)
{
    AssetResult<T> result = Resources::Parse<T>(_Text, "fuzz.json");
    for (const std::string& error : result.m_Errors)
        Require(error.rfind("fuzz.json: ", 0) == 0, "an error that does not name the file");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _Data, size_t _Size)
{
    // A static initialiser runs once per process, so logging is switched off on the first input
    // only; the comma expression just supplies a value to store.
    static const bool s_Quiet = (Log::SetEnabled(false), true);
    (void)s_Quiet;
    // A view over the caller's bytes, without a copy: it may hold zero bytes and has no
    // terminator.
    const std::string_view text(reinterpret_cast<const char*>(_Data), _Size);

    ReadAs<AnimationClip>(text);
    ReadAs<BehaviourCaracsData>(text);
    ReadAs<BehaviourData>(text);
    ReadAs<CameraData>(text);
    ReadAs<CharacterData>(text);
    ReadAs<FlagsRecord>(text);
    ReadAs<GameManager::Tuning>(text);
    ReadAs<PitchData>(text);
    ReadAs<PlayerBodyData>(text);
    ReadAs<PlayerData>(text);
    ReadAs<RandomTeamsRecord>(text);
    ReadAs<RankData>(text);
    ReadAs<SpawnsRecord>(text);
    ReadAs<StringPool>(text);
    ReadAs<TeamData>(text);
    ReadAs<TeamSetupRecord>(text);
    ReadAs<ViewTuning>(text);
    ReadAs<TeamColorData>(text);
    ReadAs<BallSkinData>(text);
    ReadAs<PlayerSkinData>(text);
    ReadAs<CelebrationData>(text);
    return 0;
}
