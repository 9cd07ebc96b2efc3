#pragma once
// A stand-in for the NDK's <android/asset_manager.h>: the same declarations, served from a folder on
// the desktop (AssetManagerStandIn.cpp), so the game's packed-asset reader compiles and runs here.
// Like the phone's, a directory lists only its files, and reads may return fewer bytes than asked.

#include <sys/types.h>

#include <cstddef>

extern "C" {
typedef struct AAssetManager AAssetManager;
typedef struct AAssetDir AAssetDir;
typedef struct AAsset AAsset;

enum
{
    AASSET_MODE_UNKNOWN = 0,
    AASSET_MODE_RANDOM = 1,
    AASSET_MODE_STREAMING = 2,
    AASSET_MODE_BUFFER = 3
};

AAssetDir* AAssetManager_openDir(AAssetManager* mgr, const char* dirName);
AAsset* AAssetManager_open(AAssetManager* mgr, const char* filename, int mode);
const char* AAssetDir_getNextFileName(AAssetDir* assetDir);
void AAssetDir_close(AAssetDir* assetDir);
int AAsset_read(AAsset* asset, void* buf, size_t count);
off_t AAsset_getLength(AAsset* asset);
void AAsset_close(AAsset* asset);
}

// The stand-in's own controls, for tests.
AAssetManager* StandInAssetManager(const char* _Root);
void FreeStandInAssetManager(AAssetManager* _Manager);
int StandInOpenHandles(); // directories and assets opened and not yet closed
