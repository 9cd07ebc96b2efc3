/*
 * Lists, probes and reads files packed into an Android application, through the asset manager held
 * in m_Manager. Each call opens what it needs and closes it before returning, so no handle
 * outlives a call.
 */
#include "platform/resources/PackedAssetFiles.h"

#if defined(__ANDROID__) || defined(SIDESTEP_ASSET_MANAGER_STAND_IN)
#include <string_view>

namespace Sidestep
{
namespace
{
constexpr std::string_view c_Extension = ".json";
constexpr const char* c_Unreachable = "the application's assets cannot be reached";

// The name must be longer than the extension, so ".json" alone does not count. The comparison is
// case-sensitive: "Red.JSON" is skipped.
bool IsJson(std::string_view _Name)
{
    return _Name.size() > c_Extension.size() && _Name.substr(_Name.size() - c_Extension.size()) == c_Extension;
}
} // namespace

// Names are appended, so whatever _Names already holds stays. A folder that does not open counts
// as empty, not as an error.
bool PackedAssetFiles::ListJsonFiles(const std::string& _Folder, std::vector<std::string>& _Names, std::string& _Error) const
{
    if (!m_Manager)
    {
        _Error = c_Unreachable;
        return false;
    }
    AAssetDir* folder = AAssetManager_openDir(m_Manager, _Folder.c_str());
    if (!folder)
        return true;
    while (const char* name = AAssetDir_getNextFileName(folder))
        if (IsJson(name))
            _Names.emplace_back(name);
    AAssetDir_close(folder);
    return true;
}

bool PackedAssetFiles::Exists(const std::string& _File) const
{
    AAsset* asset = m_Manager ? AAssetManager_open(m_Manager, _File.c_str(), AASSET_MODE_UNKNOWN) : nullptr;
    if (asset)
        AAsset_close(asset);
    return asset != nullptr;
}

// _Text changes only on success. An empty file succeeds with an empty text.
bool PackedAssetFiles::ReadText(const std::string& _File, std::string& _Text, std::string& _Error) const
{
    if (!m_Manager)
    {
        _Error = c_Unreachable;
        return false;
    }
    AAsset* asset = AAssetManager_open(m_Manager, _File.c_str(), AASSET_MODE_BUFFER);
    if (!asset)
    {
        _Error = "cannot be opened";
        return false;
    }
    const off_t length = AAsset_getLength(asset);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // A read may return fewer bytes than asked (compressed assets are inflated in pieces).
    std::size_t done = 0;
    while (done < text.size())
    {
        const int read = AAsset_read(asset, text.data() + done, text.size() - done);
        // Zero means the end and a negative value an error. Either leaves done short of the
        // length, which is reported below.
        if (read <= 0)
            break;
        done += static_cast<std::size_t>(read);
    }
    // Closing before the length check releases the asset on both outcomes.
    AAsset_close(asset);
    if (done != text.size())
    {
        _Error = "cannot be read";
        return false;
    }
    _Text = std::move(text);
    return true;
}
} // namespace Sidestep
#endif
