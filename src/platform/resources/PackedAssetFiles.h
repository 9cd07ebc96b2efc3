#pragma once
// The data files packed into an Android application's assets, read through the NDK's asset manager.
// Packed assets have no filesystem paths: a folder is listed through the manager and a file is read
// whole. Only Android builds it into the game; a desktop test compiles it against a folder-backed
// stand-in of <android/asset_manager.h>, so what the phone runs is what the test checked.

#if defined(__ANDROID__) || defined(SIDESTEP_ASSET_MANAGER_STAND_IN)
#include <android/asset_manager.h>

#include <string>
#include <vector>

namespace Sidestep
{
class PackedAssetFiles
{
public:
    // A null manager (the activity's assets could not be reached) makes every read fail with that reason.
    explicit PackedAssetFiles(AAssetManager* _Manager) : m_Manager(_Manager) {}

    // The ".json" files directly inside _Folder, by file name. A folder the package lacks lists nothing:
    // the callers' defaults stand in, as on the desktop.
    bool ListJsonFiles(const std::string& _Folder, std::vector<std::string>& _Names, std::string& _Error) const;
    bool Exists(const std::string& _File) const;
    bool ReadText(const std::string& _File, std::string& _Text, std::string& _Error) const;

private:
    AAssetManager* m_Manager;
};
} // namespace Sidestep
#endif
