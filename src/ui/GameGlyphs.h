#pragma once
// Every character the game's texts can show, in every language, handed to the UI toolkit before the
// first frame: the faces are chosen for these and the atlas baked with them, so a Chinese locale
// never gets a face without Latin letters and an English one still draws the Chinese table.
//
// The set: printable ASCII, the few symbols the screens draw, every string of every language table
// (assets/strings/*.json, flat objects of key -> text) and the stored nickname's default. A nickname
// the user types adds its characters on demand.

#include <string>
#include <string_view>
#include <vector>

namespace Sidestep
{
class GameGlyphs
{
public:
    // The language tables' folder, beside the data folder.
    static constexpr std::string_view c_TableFolder = "strings";

    // Read once per process (the tables do not change while the game runs).
    static const std::string& All();
    // The strings of one table's JSON text, by key; a table that is not a JSON object (or not
    // JSON) gives none: the table's own loader reports it.
    static std::vector<std::string> TableStrings(std::string_view _Json);
    // The set for these tables' texts, as UTF-8.
    static std::string Collect(const std::vector<std::string>& _TableJsons);
};
} // namespace Sidestep
