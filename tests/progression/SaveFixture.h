#pragma once
// A real preference store in a temp directory, a fresh save record, and a way to restart the game
// as a new process would see it: reopen the store from disk and forget every loaded value.

#include "platform/prefs/PreferenceStore.h"
#include "progression/SaveManager.h"
#include "progression/UserInfo.h"
#include "support/EngineFixture.h"

namespace Sidestep::Testing
{
class SaveFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Restart();
    }

    void TearDown() override
    {
        Forget();
        PreferenceStore::OpenInMemory();
        EngineFixture::TearDown();
    }

    void Restart()
    {
        Forget();
        std::string error;
        ASSERT_TRUE(PreferenceStore::Open(m_Dir.Path(), error)) << error;
    }

    static void Forget()
    {
        UserInfo::ReleasePersistentValues();
        SaveManager::ResetInstance();
    }

    static std::string StoredRecord() { return PreferenceStore::GetString(SaveManager::RecordKey(), "<none>"); }

    // Puts a record in the store file as an earlier run would have left it.
    void StoreRecordAndRestart(const std::string& _Record)
    {
        PreferenceStore::SetString(SaveManager::RecordKey(), _Record);
        Restart();
    }

    TempDir m_Dir;
};
} // namespace Sidestep::Testing
