// Reads arbitrary bytes as an authored item of every kind and as a long date in every culture. Nothing
// may crash; an item either loads whole or reports errors that name the file; a date that parses must
// come back as the same text.

#include "platform/datetime/DateCulture.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "progression/BallSkinData.h"
#include "progression/CelebrationData.h"
#include "progression/PlayerSkinData.h"
#include "progression/TeamColorData.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{
using namespace Sidestep;

void Require(bool _Condition, const char* _What)
{
    if (!_Condition)
    {
        std::fprintf(stderr, "item_asset: %s\n", _What);
        std::abort();
    }
}

template <class T>
void ReadItem(std::string_view _Text)
{
    AssetResult<T> result = Resources::Parse<T>(_Text, "fuzz.json");
    for (const std::string& error : result.m_Errors)
        Require(error.rfind("fuzz.json: ", 0) == 0, "an error that does not name the file");
    if (result.Ok())
        Require(!result.m_Data.m_Key.empty(), "an item without a key loaded");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _Data, size_t _Size)
{
    static const bool s_Quiet = (Log::SetEnabled(false), true);
    (void)s_Quiet;
    const std::string_view text(reinterpret_cast<const char*>(_Data), _Size);

    ReadItem<TeamColorData>(text);
    ReadItem<BallSkinData>(text);
    ReadItem<PlayerSkinData>(text);
    ReadItem<CelebrationData>(text);

    std::vector<std::string> cultures = DateCulture::KnownNames();
    cultures.push_back("C");
    for (const std::string& name : cultures)
    {
        const DateCulture culture = DateCulture::FromName(name);
        if (std::optional<DateTime> date = culture.ParseLongDate(text))
        {
            Require(*date == date->Date(), "a parsed date with a time of day");
            Require(culture.ParseLongDate(culture.FormatLongDate(*date)) == date, "a date that does not read back");
        }
    }
    return 0;
}
