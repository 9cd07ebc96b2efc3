/*
 * Finds the asset root, reads the JSON files below it and parses them for the LoadAll and Load
 * templates, which turn them into records. Two sets of ListJsonFiles, FileExists and ReadText hide
 * the platform, one over the Android asset manager and one over std::filesystem, so the code after
 * them is shared. Problems travel as lines in the caller's list until Report logs them and stores
 * the errors. The root, the stored errors and the folder-keeping switch are function-local statics
 * without a lock, so calls must stay on one thread.
 */
#include "platform/resources/Resources.h"

#include "platform/log/Log.h"
#include "platform/log/PrintableText.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#if defined(__ANDROID__)
#include "platform/resources/PackedAssetFiles.h"

#include <SDL_system.h>
#include <android/asset_manager.h>
#include <android/asset_manager_jni.h>
#include <jni.h>
// The application's assets are the root: data files sit under "data/".
#undef SIDESTEP_ASSET_DIR
// Joining onto an empty root adds no leading separator: DataPath("RemoteSettings.json") gives
// "data/RemoteSettings.json".
#define SIDESTEP_ASSET_DIR ""
#elif !defined(SIDESTEP_ASSET_DIR)
#define SIDESTEP_ASSET_DIR "assets"
#endif

namespace Sidestep
{
namespace
{
namespace fs = std::filesystem;

struct ResourceState
{
    std::string m_Root;
    std::vector<std::string> m_Reported;
};

// Built at the first call, so it is ready even for code that runs during static initialisation.
ResourceState& State()
{
    static ResourceState s_State;
    return s_State;
}

// Keeps its dot: it is compared with path::extension(), which includes the dot, and appended as it
// is in ReadOne.
constexpr std::string_view c_Extension = ".json";

// [SECTION] Where asset files come from. On desktop the data folder is a folder; on Android it is packed
// into the application's assets, which have no filesystem paths and are listed through the asset manager.

#if defined(__ANDROID__)
AAssetManager* AssetManager()
{
    // Only a manager that was obtained ends the search; after a failure the pointer is still null
    // and the next call tries again.
    static AAssetManager* s_Manager = nullptr;
    if (s_Manager)
        return s_Manager;
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (!env || !activity)
        return nullptr;
    jclass activityClass = env->GetObjectClass(activity);
    jmethodID getAssets = env->GetMethodID(activityClass, "getAssets", "()Landroid/content/res/AssetManager;");
    jobject assets = getAssets ? env->CallObjectMethod(activity, getAssets) : nullptr;
    // JNI forbids most calls while a Java exception is pending, so it is cleared before
    // NewGlobalRef, and the result of the failed call is dropped.
    if (env->ExceptionCheck())
    {
        env->ExceptionClear();
        assets = nullptr;
    }
    if (assets)
        // The Java object must outlive the native handle: keep a global reference for the process.
        s_Manager = AAssetManager_fromJava(env, env->NewGlobalRef(assets));
    // Local references are otherwise released only when native code returns to Java, so they are
    // given back here.
    env->DeleteLocalRef(assets);
    env->DeleteLocalRef(activityClass);
    env->DeleteLocalRef(activity);
    return s_Manager;
}

bool ListJsonFiles(const fs::path& _Folder, std::vector<std::string>& _Names, std::string& _Error)
{
    return PackedAssetFiles(AssetManager()).ListJsonFiles(_Folder.generic_string(), _Names, _Error);
}

bool FileExists(const fs::path& _File) { return PackedAssetFiles(AssetManager()).Exists(_File.generic_string()); }

bool ReadText(const fs::path& _File, std::string& _Text, std::string& _Error)
{
    return PackedAssetFiles(AssetManager()).ReadText(_File.generic_string(), _Text, _Error);
}
#else
// A missing folder lists nothing: the callers' defaults stand in.
bool ListJsonFiles(const fs::path& _Folder, std::vector<std::string>& _Names, std::string& _Error)
{
    std::error_code error;
    if (!fs::is_directory(_Folder, error))
        return true;
    // The error_code overloads keep the iteration from throwing. A failed increment ends the loop,
    // and the check after it tells that apart from reaching the end.
    for (fs::directory_iterator it(_Folder, error), end; !error && it != end; it.increment(error))
    {
        // Separate from the loop's error: an entry whose type cannot be determined is skipped and
        // does not end the listing.
        std::error_code typeError;
        if (it->path().extension() == c_Extension && it->is_regular_file(typeError))
            _Names.push_back(it->path().filename().string());
    }
    if (error)
    {
        _Error = "the folder cannot be listed: " + error.message();
        return false;
    }
    return true;
}

bool FileExists(const fs::path& _File)
{
    std::error_code error;
    return fs::is_regular_file(_File, error);
}

bool ReadText(const fs::path& _File, std::string& _Text, std::string& _Error)
{
    std::ifstream file(_File, std::ios::binary);
    if (!file)
    {
        _Error = "cannot be opened";
        return false;
    }
    std::ostringstream text;
    // An empty file inserts no characters, which sets failbit on text and not on file. It
    // therefore comes back as an empty text, which ParseJson refuses as not valid JSON.
    text << file.rdbuf();
    if (file.bad())
    {
        _Error = "cannot be read";
        return false;
    }
    _Text = std::move(text).str();
    return true;
}
#endif
} // namespace

void Resources::SetRoot(const std::string& _Directory)
{
    State().m_Root = _Directory;
}

namespace
{
// Found once per process: the program does not move while it runs.
const std::string& InstalledRoot()
{
    // An empty result means no installed assets were found, and Root moves on to the configured
    // folder.
    static const std::string s_Root = [] {
#if defined(__linux__) && !defined(__ANDROID__)
        std::error_code error;
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        if (error)
            return std::string();
        // Goes up from the program's folder: /usr/bin/game gives /usr/share/sidestep/assets. The
        // folder counts only when it holds "data", so a program run from a build tree does not
        // match by accident.
        const fs::path installed = program.parent_path().parent_path() / "share" / "sidestep" / "assets";
        if (fs::is_directory(installed / "data", error))
            return installed.string();
#endif
        return std::string();
    }();
    return s_Root;
}
} // namespace

// Worked out anew at each call, so a later SetRoot or a changed environment applies to the next
// path built. A variable that is set but empty counts as unset.
std::string Resources::Root()
{
    if (!State().m_Root.empty())
        return State().m_Root;
    if (const char* fromEnvironment = std::getenv("SIDESTEP_ASSETS"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    if (!InstalledRoot().empty())
        return InstalledRoot();
    return SIDESTEP_ASSET_DIR;
}

// _Path must be relative: joining an absolute path with the / operator discards the root before
// it.
std::string Resources::DataPath(std::string_view _Path)
{
    return (fs::path(Root()) / "data" / fs::path(_Path)).string();
}

bool Resources::ParseJson(std::string_view _Text, RawAsset& _Raw, std::vector<std::string>& _Errors)
{
    // The parser keeps the last of two equal keys without a word; a key given twice is nearly always
    // a copy-and-paste slip, so it is refused with the first such key named.
    std::vector<std::set<std::string>> openObjects;
    std::string duplicate;
    // Keeps one set of keys per open object, so a key may recur in another object:
    // {"a":1,"b":{"a":2}} passes, while in {"a":1,"a":2} the second insert fails and "a" is noted.
    const auto noteKeys = [&](int, nlohmann::json::parse_event_t _Event, nlohmann::json& _Parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (_Event == Event::object_start)
            openObjects.emplace_back();
        else if (_Event == Event::object_end && !openObjects.empty())
            openObjects.pop_back();
        else if (_Event == Event::key && !openObjects.empty() && duplicate.empty() && _Parsed.is_string() &&
                 !openObjects.back().insert(_Parsed.get<std::string>()).second)
            duplicate = _Parsed.get<std::string>();
        // Returning false would make the parser discard the value.
        return true;
    };
    try
    {
        _Raw.m_Json = nlohmann::json::parse(_Text.begin(), _Text.end(), noteKeys);
    }
    catch (const nlohmann::json::exception& error)
    {
        // The library's text names the byte position of the fault; its "[json.exception...] " tag does not
        // help whoever edits the file.
        std::string what = error.what();
        // Cuts through the first "] ", so "[json.exception.parse_error.101] parse error at ..."
        // becomes "parse error at ...".
        if (auto tagEnd = what.find("] "); what.rfind("[json.exception", 0) == 0 && tagEnd != std::string::npos)
            what.erase(0, tagEnd + 2);
        _Errors.push_back(_Raw.m_File + ": not valid JSON: " + what);
        return false;
    }
    // Looked at after parsing has succeeded, so a syntax error is reported in preference to a
    // repeated key.
    if (!duplicate.empty())
    {
        _Errors.push_back(_Raw.m_File + ": the key \"" + PrintableText(duplicate) + "\" is given twice in one object");
        return false;
    }
    if (!_Raw.m_Json.is_object())
    {
        _Errors.push_back(_Raw.m_File + ": expected a JSON object at the top");
        return false;
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> Resources::ReadJsonTexts(std::string_view _Folder, std::vector<std::string>& _Errors)
{
    std::vector<std::pair<std::string, std::string>> texts;
    const fs::path folder = fs::path(Root()) / fs::path(_Folder);
    std::vector<std::string> names;
    std::string listError;
    // A failed listing does not end the call: names gathered before the failure are still read.
    if (!ListJsonFiles(folder, names, listError))
        _Errors.push_back(std::string(_Folder) + ": " + listError);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
    {
        std::string text;
        std::string readError;
        if (ReadText(folder / name, text, readError))
            texts.emplace_back(name, std::move(text));
        else
            _Errors.push_back((fs::path(_Folder) / name).generic_string() + ": " + readError);
    }
    return texts;
}

namespace
{
struct KeptState
{
    bool m_Keep = false;
    uint64_t m_Generation = 0;
};

KeptState& KeptFolders()
{
    static KeptState s_Kept;
    return s_Kept;
}
} // namespace

void Resources::KeepFolders(bool _Keep)
{
    KeptFolders().m_Keep = _Keep;
    // The kept lists live in one static per record type, out of reach from here. LoadAll<T>
    // compares this number with its own and clears its list when they differ. Both start at 0, so
    // the first KeepFolders makes it 1 and the next LoadAll<T> starts afresh.
    ++KeptFolders().m_Generation; // whatever was kept before is let go
}

bool Resources::KeepsFolders() { return KeptFolders().m_Keep; }

uint64_t Resources::KeptGeneration() { return KeptFolders().m_Generation; }

// A file that cannot be read or parsed adds its error line and is left out, while the remaining
// files are still loaded.
std::vector<Resources::RawAsset> Resources::ReadFolder(std::string_view _Path, std::vector<std::string>& _Errors)
{
    std::vector<RawAsset> assets;
    std::vector<std::string> names;
    std::string listError;
    if (!ListJsonFiles(DataPath(_Path), names, listError))
        _Errors.push_back(std::string(_Path) + ": " + listError);
    // Byte order of the names, whatever order the platform lists them in: IDs are indices.
    std::sort(names.begin(), names.end());

    for (const std::string& name : names)
    {
        RawAsset raw;
        // Removes the last extension only: "Red.dark.json" is named "Red.dark".
        raw.m_Name = fs::path(name).stem().string();
        raw.m_File = (fs::path(_Path) / name).generic_string();
        std::string text;
        std::string readError;
        if (!ReadText(fs::path(DataPath(_Path)) / name, text, readError))
        {
            _Errors.push_back(raw.m_File + ": " + readError);
            continue;
        }
        if (ParseJson(text, raw, _Errors))
            assets.push_back(std::move(raw));
    }
    return assets;
}

// Returns false both for a missing file and for a bad one; _Found tells them apart, and a missing
// file adds no error here. The names are filled in before the check because LoadOne uses m_File in
// its message for a missing required file.
bool Resources::ReadOne(std::string_view _Path, RawAsset& _Raw, bool& _Found, std::vector<std::string>& _Errors)
{
    // Appended as text, not with replace_extension, which would turn "Level.1" into "Level.json"
    // instead of "Level.1.json".
    const fs::path file = DataPath(std::string(_Path) + std::string(c_Extension));
    _Raw.m_Name = file.stem().string();
    _Raw.m_File = fs::path(std::string(_Path) + std::string(c_Extension)).generic_string();
    _Found = FileExists(file);
    return _Found && ReadExisting(file.string(), _Raw, _Errors);
}

// _Raw.m_File must be set beforehand, since the error lines here and in ParseJson begin with it.
bool Resources::ReadExisting(const std::string& _File, RawAsset& _Raw, std::vector<std::string>& _Errors)
{
    std::string text;
    std::string readError;
    if (!ReadText(_File, text, readError))
    {
        _Errors.push_back(_Raw.m_File + ": " + readError);
        return false;
    }
    return ParseJson(text, _Raw, _Errors);
}

bool Resources::ReadJsonFile(std::string_view _Path, nlohmann::json& _Json, std::vector<std::string>& _Errors)
{
    RawAsset raw;
    raw.m_File = std::string(_Path);
    const fs::path file = fs::path(Root()) / fs::path(_Path);
    if (!FileExists(file))
    {
        _Errors.push_back(raw.m_File + ": missing");
        return false;
    }
    if (!ReadExisting(file.string(), raw, _Errors))
        return false;
    // Reached only on success, so the caller's _Json keeps its old content after a failure.
    _Json = std::move(raw.m_Json);
    return true;
}

// LoadAll also calls this when it answers from a kept list, so the same errors are stored again at
// each such answer.
void Resources::Report(const std::vector<std::string>& _Errors, const std::vector<std::string>& _Warnings)
{
    for (const std::string& warning : _Warnings)
        Log::Warning("Data: " + warning);
    for (const std::string& error : _Errors)
        ReportError(error);
}

// Stored without the "Data: " prefix, which belongs to the log line.
void Resources::ReportError(const std::string& _Error)
{
    Log::Error("Data: " + _Error);
    State().m_Reported.push_back(_Error);
}

// Refers to the live list: later reports and ClearReportedErrors change what the caller sees, so
// copy it to keep a snapshot.
const std::vector<std::string>& Resources::ReportedErrors()
{
    return State().m_Reported;
}

void Resources::ClearReportedErrors()
{
    State().m_Reported.clear();
}
} // namespace Sidestep
