#pragma once
// Authored data assets by resource path.
//
// Assets are JSON files under <root>/data/<path>: Resources::LoadAll<T>("Customization/Colors") reads
// every *.json of assets/data/Customization/Colors (not its sub-folders) sorted by file name (byte order),
// Resources::Load<T>("RemoteSettings") reads assets/data/RemoteSettings.json. T is a data record with a
// Read(FieldReader&) member (see FieldReader.h); its default member initialisers stand in for the
// optional fields a file leaves out.
//
// Nothing here throws. A file that cannot be read, is not JSON, is not a JSON object, or has a missing or
// ill-typed field is left out of the result and gives one error line naming the file (relative to the data
// folder) and the field; every error is also written to the log and kept in ReportedErrors(), so start-up
// can refuse to play on bad data with a clear message. Unused keys are warnings (log only).
//
// The root is, in order: SetRoot(dir) when given, the environment variable SIDESTEP_ASSETS, the
// installed assets beside the program (<program dir>/../share/sidestep/assets, where `cmake --install`
// and the Debian package put them), then the folder the build was configured with (SIDESTEP_ASSET_DIR,
// the source tree's assets/). Main thread only.

#include "platform/resources/FieldReader.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Sidestep
{
template <class T>
struct Asset
{
    std::string m_Name; // the file name without ".json"
    std::string m_File; // relative to the data folder, for messages: "Customization/Colors/Red.json"
    T m_Data{};
};

template <class T>
struct AssetList
{
    std::vector<Asset<T>> m_Assets; // the files that loaded cleanly, sorted by file name
    std::vector<std::string> m_Errors;

    bool Ok() const { return m_Errors.empty(); }
    std::vector<T> Data() const
    {
        std::vector<T> data;
        data.reserve(m_Assets.size());
        for (const Asset<T>& asset : m_Assets)
            data.push_back(asset.m_Data);
        return data;
    }
};

template <class T>
struct AssetResult
{
    T m_Data{};           // the record's defaults when the file is missing or bad
    bool m_Found = false; // the file exists (it may still have errors)
    std::vector<std::string> m_Errors;

    bool Ok() const { return m_Errors.empty(); }
};

class Resources
{
public:
    // An empty _Directory returns to the environment / built-in root.
    static void SetRoot(const std::string& _Directory);
    static std::string Root();
    // <root>/data/<_Path>
    static std::string DataPath(std::string_view _Path);

    // A folder that does not exist gives an empty list without error: the callers' code defaults stand in
    // until data exists. Callers that need assets check for an empty list themselves.
    template <ReadableRecord T>
    static AssetList<T> LoadAll(std::string_view _Path)
    {
        // A record that cannot be copied (it holds what it owns alone) is read afresh every time.
        constexpr bool keepable = std::is_copy_constructible_v<T>;
        KeptList<T>* keep = nullptr;
        if constexpr (keepable)
        {
            KeptLists<T>& kept = Kept<T>();
            if (kept.m_Generation != KeptGeneration())
            {
                kept.m_Lists.clear();
                kept.m_Generation = KeptGeneration();
            }
            if (KeepsFolders())
            {
                auto [it, added] = kept.m_Lists.try_emplace(DataPath(_Path));
                if (!added)
                {
                    Report(it->second.m_List.m_Errors, it->second.m_Warnings);
                    return it->second.m_List;
                }
                keep = &it->second;
            }
        }
        AssetList<T> list;
        std::vector<std::string> warnings;
        for (RawAsset& raw : ReadFolder(_Path, list.m_Errors))
        {
            Asset<T> asset{std::move(raw.m_Name), std::move(raw.m_File), T{}};
            if (ReadRecord(raw.m_Json, asset.m_File, asset.m_Data, list.m_Errors, warnings))
                list.m_Assets.push_back(std::move(asset));
        }
        Report(list.m_Errors, warnings);
        if constexpr (keepable)
            if (keep)
            {
                keep->m_List = list;
                keep->m_Warnings = std::move(warnings);
            }
        return list;
    }

    // A missing file is not an error (m_Found tells); a bad one is.
    template <ReadableRecord T>
    static AssetResult<T> Load(std::string_view _Path)
    {
        return LoadOne<T>(_Path, false);
    }
    // For a file the game cannot play without: a missing one is an error naming it, never the defaults.
    template <ReadableRecord T>
    static AssetResult<T> LoadRequired(std::string_view _Path)
    {
        return LoadOne<T>(_Path, true);
    }

    // Reads a record from JSON text; _File names it in messages. For tests, fuzzing and records that do not
    // come from the data folder. Errors are returned but neither logged nor kept.
    template <ReadableRecord T>
    static AssetResult<T> Parse(std::string_view _Text, const std::string& _File)
    {
        AssetResult<T> result;
        std::vector<std::string> warnings;
        RawAsset raw;
        raw.m_File = _File;
        result.m_Found = true;
        if (ParseJson(_Text, raw, result.m_Errors))
            ReadInto(raw, result, warnings);
        return result;
    }

    // The text of every *.json directly inside <root>/<_Folder> (beside data/, not in it), sorted by
    // file name: for tables a caller reads whole rather than as records. A missing folder gives none;
    // a file that cannot be read is an error in _Errors (neither logged nor kept) and is left out.
    static std::vector<std::pair<std::string, std::string>> ReadJsonTexts(std::string_view _Folder, std::vector<std::string>& _Errors);

    // Reads one JSON object from <root>/<_Path>, a file beside the data folder (the string tables in
    // "strings/"). A missing or unreadable file, bad JSON, a key given twice or a top that is no object
    // is an error line naming _Path; nothing is logged or kept (the caller decides).
    static bool ReadJsonFile(std::string_view _Path, nlohmann::json& _Json, std::vector<std::string>& _Errors);

    // While on, a folder LoadAll<T> has read once is answered again with the records read then, its
    // errors and warnings reported again as a read would: for a run that rebuilds its scene at every
    // match from data that cannot change under it (the headless series). Switching it on or off lets
    // go of what was kept. The folder's full path is the key, so another root reads afresh.
    static void KeepFolders(bool _Keep);

    // Every error reported by LoadAll / Load since start (or the last clear), in order.
    static const std::vector<std::string>& ReportedErrors();
    static void ClearReportedErrors();
    // Lets a caller that validates across files (duplicate keys) report in the same place.
    static void ReportError(const std::string& _Error);

private:
    struct RawAsset
    {
        std::string m_Name;
        std::string m_File;
        nlohmann::json m_Json;
    };

    template <ReadableRecord T>
    static AssetResult<T> LoadOne(std::string_view _Path, bool _Required)
    {
        AssetResult<T> result;
        std::vector<std::string> warnings;
        RawAsset raw;
        if (ReadOne(_Path, raw, result.m_Found, result.m_Errors))
            ReadInto(raw, result, warnings);
        if (!result.m_Found && _Required)
            result.m_Errors.push_back(raw.m_File + ": missing (looked for " + DataPath(raw.m_File) + "); the game cannot play without it");
        Report(result.m_Errors, warnings);
        return result;
    }

    // A folder's records as LoadAll<T> read them while folders were kept, and the warnings it logged.
    template <class T>
    struct KeptList
    {
        AssetList<T> m_List;
        std::vector<std::string> m_Warnings;
    };
    template <class T>
    struct KeptLists
    {
        uint64_t m_Generation = 0; // KeptGeneration() when these were kept
        std::map<std::string, KeptList<T>> m_Lists; // by the folder's full path
    };
    template <class T>
    static KeptLists<T>& Kept()
    {
        static KeptLists<T> s_Kept;
        return s_Kept;
    }
    static bool KeepsFolders();
    // Moves at every KeepFolders: a list kept under another number is let go.
    static uint64_t KeptGeneration();

    static std::vector<RawAsset> ReadFolder(std::string_view _Path, std::vector<std::string>& _Errors);
    static bool ReadOne(std::string_view _Path, RawAsset& _Raw, bool& _Found, std::vector<std::string>& _Errors);
    static bool ParseJson(std::string_view _Text, RawAsset& _Raw, std::vector<std::string>& _Errors);
    // Reads and parses a file known to exist; errors name _Raw.m_File.
    static bool ReadExisting(const std::string& _File, RawAsset& _Raw, std::vector<std::string>& _Errors);
    static void Report(const std::vector<std::string>& _Errors, const std::vector<std::string>& _Warnings);

    template <class T>
    static bool ReadRecord(const nlohmann::json& _Json, const std::string& _File, T& _Record,
                           std::vector<std::string>& _Errors, std::vector<std::string>& _Warnings)
    {
        FieldReader reader(_Json, _File, _Errors, _Warnings);
        _Record.Read(reader);
        reader.ReportUnreadFields();
        return !reader.Failed();
    }

    template <class T>
    static void ReadInto(const RawAsset& _Raw, AssetResult<T>& _Result, std::vector<std::string>& _Warnings)
    {
        T record{};
        if (ReadRecord(_Raw.m_Json, _Raw.m_File, record, _Result.m_Errors, _Warnings))
            _Result.m_Data = std::move(record);
    }
};
} // namespace Sidestep
