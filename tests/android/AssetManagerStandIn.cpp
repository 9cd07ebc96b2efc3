/*
 * Serves the asset calls from an ordinary folder. Opening joins the name to the manager's root and
 * copies the listing or the bytes into a heap handle, which the reading calls walk with a cursor.
 * Folders and assets share one counter, raised on opening and lowered on closing, so a test can
 * detect a handle left open.
 */
#include <android/asset_manager.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct AAssetManager
{
    std::filesystem::path m_Root;
};
struct AAssetDir
{
    std::vector<std::string> m_Names;
    std::size_t m_Next = 0;
};
struct AAsset
{
    std::string m_Bytes;
    std::size_t m_At = 0;
};

namespace
{
int s_Open = 0;
constexpr std::size_t c_LargestRead = 7; // a phone inflates compressed assets in pieces
} // namespace

AAssetManager* StandInAssetManager(const char* _Root) { return new AAssetManager{_Root}; }
void FreeStandInAssetManager(AAssetManager* _Manager) { delete _Manager; }
int StandInOpenHandles() { return s_Open; }

AAssetDir* AAssetManager_openDir(AAssetManager* mgr, const char* dirName)
{
    // The NDK opens any name; a folder the package lacks lists nothing.
    auto* folder = new AAssetDir;
    std::error_code error;
    // The error code keeps a missing folder from throwing: it is set at construction and ends the
    // loop before the first step.
    for (std::filesystem::directory_iterator it(mgr->m_Root / dirName, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file())
            folder->m_Names.push_back(it->path().filename().string());
    // Directory iteration has no fixed order; sorting makes the listing repeatable.
    std::sort(folder->m_Names.begin(), folder->m_Names.end());
    ++s_Open;
    return folder;
}

const char* AAssetDir_getNextFileName(AAssetDir* assetDir)
{
    // The pointer belongs to the handle and dies with it, so callers must copy the name before
    // closing.
    return assetDir->m_Next < assetDir->m_Names.size() ? assetDir->m_Names[assetDir->m_Next++].c_str() : nullptr;
}

void AAssetDir_close(AAssetDir* assetDir)
{
    --s_Open;
    delete assetDir;
}

AAsset* AAssetManager_open(AAssetManager* mgr, const char* filename, int)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(mgr->m_Root / filename, error))
        return nullptr;
    std::ifstream file(mgr->m_Root / filename, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    ++s_Open;
    return new AAsset{bytes.str()};
}

int AAsset_read(AAsset* asset, void* buf, size_t count)
{
    // With 20 bytes and a large buffer, successive reads give 7, 7, 6 and then 0, which marks the
    // end.
    const std::size_t size = std::min({count, c_LargestRead, asset->m_Bytes.size() - asset->m_At});
    std::copy_n(asset->m_Bytes.data() + asset->m_At, size, static_cast<char*>(buf));
    asset->m_At += size;
    return static_cast<int>(size);
}

off_t AAsset_getLength(AAsset* asset) { return static_cast<off_t>(asset->m_Bytes.size()); }

void AAsset_close(AAsset* asset)
{
    --s_Open;
    delete asset;
}
