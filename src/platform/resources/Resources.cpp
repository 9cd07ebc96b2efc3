#include "platform/resources/Resources.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#ifndef SIDESTEP_ASSET_DIR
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

ResourceState& State()
{
    static ResourceState s_State;
    return s_State;
}

constexpr std::string_view c_Extension = ".json";

bool ReadText(const fs::path& _Path, std::string& _Text, std::string& _Error)
{
    std::ifstream file(_Path, std::ios::binary);
    if (!file)
    {
        _Error = "cannot be opened";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad())
    {
        _Error = "cannot be read";
        return false;
    }
    _Text = std::move(text).str();
    return true;
}
} // namespace

void Resources::SetRoot(const std::string& _Directory)
{
    State().m_Root = _Directory;
}

std::string Resources::Root()
{
    if (!State().m_Root.empty())
        return State().m_Root;
    if (const char* fromEnvironment = std::getenv("SIDESTEP_ASSETS"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return SIDESTEP_ASSET_DIR;
}

std::string Resources::DataPath(std::string_view _Path)
{
    return (fs::path(Root()) / "data" / fs::path(_Path)).string();
}

bool Resources::ParseJson(std::string_view _Text, RawAsset& _Raw, std::vector<std::string>& _Errors)
{
    try
    {
        _Raw.m_Json = nlohmann::json::parse(_Text.begin(), _Text.end());
    }
    catch (const nlohmann::json::exception& error)
    {
        // The library's text names the byte position of the fault; its "[json.exception...] " tag does not
        // help whoever edits the file.
        std::string what = error.what();
        if (auto tagEnd = what.find("] "); what.rfind("[json.exception", 0) == 0 && tagEnd != std::string::npos)
            what.erase(0, tagEnd + 2);
        _Errors.push_back(_Raw.m_File + ": not valid JSON: " + what);
        return false;
    }
    if (!_Raw.m_Json.is_object())
    {
        _Errors.push_back(_Raw.m_File + ": expected a JSON object at the top");
        return false;
    }
    return true;
}

std::vector<Resources::RawAsset> Resources::ReadFolder(std::string_view _Path, std::vector<std::string>& _Errors)
{
    std::vector<RawAsset> assets;
    const fs::path folder = DataPath(_Path);
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return assets;

    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        std::error_code typeError;
        if (it->path().extension() == c_Extension && it->is_regular_file(typeError))
            files.push_back(it->path());
    }
    if (error)
        _Errors.push_back(std::string(_Path) + ": the folder cannot be listed: " + error.message());

    std::sort(files.begin(), files.end(),
              [](const fs::path& _A, const fs::path& _B) { return _A.filename().string() < _B.filename().string(); });

    for (const fs::path& file : files)
    {
        RawAsset raw;
        raw.m_Name = file.stem().string();
        raw.m_File = (fs::path(_Path) / file.filename()).generic_string();
        std::string text;
        std::string readError;
        if (!ReadText(file, text, readError))
        {
            _Errors.push_back(raw.m_File + ": " + readError);
            continue;
        }
        if (ParseJson(text, raw, _Errors))
            assets.push_back(std::move(raw));
    }
    return assets;
}

bool Resources::ReadOne(std::string_view _Path, RawAsset& _Raw, bool& _Found, std::vector<std::string>& _Errors)
{
    const fs::path file = DataPath(std::string(_Path) + std::string(c_Extension));
    _Raw.m_Name = file.stem().string();
    _Raw.m_File = fs::path(std::string(_Path) + std::string(c_Extension)).generic_string();
    std::error_code error;
    _Found = fs::is_regular_file(file, error);
    if (!_Found)
        return false;
    std::string text;
    std::string readError;
    if (!ReadText(file, text, readError))
    {
        _Errors.push_back(_Raw.m_File + ": " + readError);
        return false;
    }
    return ParseJson(text, _Raw, _Errors);
}

void Resources::Report(const std::vector<std::string>& _Errors, const std::vector<std::string>& _Warnings)
{
    for (const std::string& warning : _Warnings)
        Log::Warning("Data: " + warning);
    for (const std::string& error : _Errors)
        ReportError(error);
}

void Resources::ReportError(const std::string& _Error)
{
    Log::Error("Data: " + _Error);
    State().m_Reported.push_back(_Error);
}

const std::vector<std::string>& Resources::ReportedErrors()
{
    return State().m_Reported;
}

void Resources::ClearReportedErrors()
{
    State().m_Reported.clear();
}
} // namespace Sidestep
