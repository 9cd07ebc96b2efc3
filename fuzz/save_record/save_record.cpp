// Loads arbitrary bytes as the preference store's file and as the save record. Neither may crash,
// and whatever loads must come back the same after being written and read again.

#include "platform/log/Log.h"
#include "platform/prefs/PreferenceFile.h"
#include "platform/prefs/PreferenceStore.h"
#include "progression/SaveManager.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using namespace Sidestep;

// Aborts rather than asserts, so the check also holds in builds with NDEBUG, and libFuzzer reports
// the abort as a crash and keeps the input.
void Require(bool _Condition, const char* _What)
{
    if (!_Condition)
    {
        std::fprintf(stderr, "save_record: %s\n", _What);
        std::abort();
    }
}

// Removed at exit.
struct ScratchDirectory
{
    ScratchDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "sidestep-fuzz-XXXXXX").string();
        // mkdtemp replaces the six X's inside pattern's own buffer and returns a pointer into it,
        // so m_Path has to copy the name before pattern goes out of scope.
        const char* made = ::mkdtemp(pattern.data());
        Require(made != nullptr, "cannot make a scratch directory");
        m_Path = made;
    }
    ~ScratchDirectory()
    {
        std::error_code error;
        // The error_code overload reports failure without throwing a filesystem_error, which would
        // end the process if it left a destructor.
        std::filesystem::remove_all(m_Path, error);
    }
    std::filesystem::path m_Path;
};

void LoadAsStoreFile(const std::string& _Text)
{
    PreferenceFile::Values values;
    std::string error;
    if (!PreferenceFile::Parse(_Text, values, error))
    {
        Require(values.empty(), "a refused store file left values");
        return;
    }
    PreferenceFile::Values again;
    // Compares parsed values, not text: the input may be spaced or ordered differently from what
    // Serialize writes and still pass.
    Require(PreferenceFile::Parse(PreferenceFile::Serialize(values), again, error), "a written store file does not parse");
    Require(again == values, "a store file changed on rewriting");
}

// The same through the real file: Open must keep an unreadable file aside, not fail or crash.
void OpenAsStoreFile(const std::string& _Text)
{
    // One directory serves all inputs of the process. A failed Require aborts without running
    // static destructors, so the directory then stays on disk.
    static const ScratchDirectory s_Scratch;
    const std::filesystem::path& directory = s_Scratch.m_Path;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error))
        std::filesystem::remove(entry.path(), error);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Open reads it.
    std::ofstream(directory / "preferences.json", std::ios::binary) << _Text;
    std::string reason;
    Require(PreferenceStore::Open(directory.string(), reason), "Open failed on a writable directory");
}

void LoadAsRecord(const std::string& _Text)
{
    // Moves the store off the scratch directory that OpenAsStoreFile left open. The text must be
    // set before the reset, so that the next Instance() starts from it.
    PreferenceStore::OpenInMemory();
    PreferenceStore::SetString(SaveManager::RecordKey(), _Text);
    SaveManager::ResetInstance();
    SaveManager& save = SaveManager::Instance();
    // Copied, because the reset below ends the instance that save refers to.
    std::vector<SaveDictionnary::Entry> loaded(save.Data().begin(), save.Data().end());
    // The number and bool reads only have to survive arbitrary text, so their results are dropped;
    // the string read must match exactly.
    for (const auto& [key, value] : loaded)
    {
        (void)save.Get(key, 0);
        (void)save.Get(key, false);
        (void)save.Get(key, 0.f);
        Require(save.Get<std::string>(key, "") == value, "a string read differs from the stored text");
    }
    // Joins raw name and raw value, so x and 1 give x:1; comparing the vectors also catches a
    // changed order or spelling.
    const auto others = [](const SaveDictionnary& _Record) {
        std::vector<std::string> members;
        for (const JsonMember& member : _Record.m_OtherMembers)
            members.push_back(member.m_RawName + ":" + member.m_RawValue);
        return members;
    };
    const std::vector<std::string> otherMembers = others(save.Data());
    save.Save();
    SaveManager::ResetInstance();
    std::vector<SaveDictionnary::Entry> reloaded(SaveManager::Instance().Data().begin(), SaveManager::Instance().Data().end());
    Require(reloaded == loaded, "a record changed on saving and loading again");
    Require(others(SaveManager::Instance().Data()) == otherMembers, "a member the record does not know changed on saving and loading again");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _Data, size_t _Size)
{
    static const bool s_Silenced = [] {
        Log::SetSink([](LogLevel, std::string_view) {});
        return true;
    }();
    (void)s_Silenced;
    std::string text(reinterpret_cast<const char*>(_Data), _Size);
    LoadAsStoreFile(text);
    OpenAsStoreFile(text);
    LoadAsRecord(text);
    PreferenceStore::OpenInMemory();
    return 0;
}
