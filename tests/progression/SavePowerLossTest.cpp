// Power loss at every step of saving. A file layer records each create, write, sync, close, rename,
// directory sync and removal the store makes; for every prefix of that journal it rebuilds what a
// disk would hold after losing power there, keeping only what a sync made durable: file contents
// once the file was synced, names once their directory was synced. The store must then load the
// record being written or the one before it, never an older or an empty one. (A SIGKILL keeps the
// page cache, so it cannot catch a missing fsync; this can.)

#include "platform/log/Log.h"
#include "platform/prefs/FileOperations.h"
#include "progression/SaveFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace Sidestep::Testing
{
namespace
{
namespace fs = std::filesystem;

class JournalingFileOperations final : public FileOperations
{
public:
    enum class Kind
    {
        Create,
        Write,
        Sync,
        Close,
        Rename,
        SyncDirectory,
        Remove,
    };
    struct Step
    {
        Kind m_Kind;
        int m_Handle = -1;
        std::string m_Path;  // created, renamed from, synced directory or removed
        std::string m_Other; // renamed to, or the data written
    };

    explicit JournalingFileOperations(std::vector<Step>* _Journal) : m_Journal(_Journal) {}

    bool CreateUnique(std::string& _Path, int& _Handle, std::string&) override
    {
        _Path.replace(_Path.size() - 6, 6, std::to_string(100000 + m_Journal->size()));
        _Handle = static_cast<int>(m_Journal->size());
        m_Journal->push_back({Kind::Create, _Handle, _Path, {}});
        return true;
    }
    bool Write(int _Handle, std::string_view _Data, std::string&) override
    {
        m_Journal->push_back({Kind::Write, _Handle, {}, std::string(_Data)});
        return true;
    }
    bool Sync(int _Handle, std::string&) override
    {
        m_Journal->push_back({Kind::Sync, _Handle, {}, {}});
        return true;
    }
    bool Close(int _Handle, std::string&) override
    {
        m_Journal->push_back({Kind::Close, _Handle, {}, {}});
        return true;
    }
    bool Rename(const std::string& _From, const std::string& _To, std::string&) override
    {
        m_Journal->push_back({Kind::Rename, -1, _From, _To});
        return true;
    }
    bool SyncDirectory(const std::string& _Directory, std::string&) override
    {
        m_Journal->push_back({Kind::SyncDirectory, -1, _Directory, {}});
        return true;
    }
    void Remove(const std::string& _Path) override { m_Journal->push_back({Kind::Remove, -1, _Path, {}}); }

    // The files (name -> contents) a disk holds after power is lost once the first _Steps steps of
    // _Journal have been made.
    static std::map<std::string, std::string> Durable(const std::vector<Step>& _Journal, size_t _Steps)
    {
        struct Inode
        {
            std::string m_Cached, m_OnDisk;
        };
        std::vector<Inode> inodes;
        std::map<int, size_t> handles;
        std::map<std::string, size_t> names, durableNames;
        for (size_t i = 0; i < _Steps; ++i)
        {
            const Step& step = _Journal[i];
            switch (step.m_Kind)
            {
            case Kind::Create:
                inodes.push_back({});
                handles[step.m_Handle] = inodes.size() - 1;
                names[step.m_Path] = inodes.size() - 1;
                break;
            case Kind::Write: inodes[handles.at(step.m_Handle)].m_Cached += step.m_Other; break;
            case Kind::Sync: inodes[handles.at(step.m_Handle)].m_OnDisk = inodes[handles.at(step.m_Handle)].m_Cached; break;
            case Kind::Close: break;
            case Kind::Rename:
                names[step.m_Other] = names.at(step.m_Path);
                names.erase(step.m_Path);
                break;
            case Kind::SyncDirectory:
                // Every file of the store lives in the one synced directory.
                durableNames = names;
                break;
            case Kind::Remove: names.erase(step.m_Path); break;
            }
        }
        std::map<std::string, std::string> files;
        for (const auto& [name, inode] : durableNames)
            files[fs::path(name).filename().string()] = inodes[inode].m_OnDisk;
        return files;
    }

private:
    std::vector<Step>* m_Journal;
};

class PowerLossTest : public SaveFixture
{
protected:
    void TearDown() override
    {
        FileOperations::Install(nullptr);
        SaveFixture::TearDown();
    }
};

TEST_F(PowerLossTest, StoreLoadsTheLastOrThePreviousRecordAfterALossAtEveryStep)
{
    constexpr int c_Saves = 4;
    TempDir live;
    std::string error;
    ASSERT_TRUE(PreferenceStore::Open(live.Path(), error)) << error;
    SaveManager::ResetInstance();
    std::vector<JournalingFileOperations::Step> journal;
    FileOperations::Install(std::make_unique<JournalingFileOperations>(&journal));
    // Save i is complete once the journal has reached savedAt[i].
    std::vector<size_t> savedAt(1, 0);
    for (int save = 1; save <= c_Saves; ++save)
    {
        // Lengths vary so that a torn record could not pass for a whole one.
        SaveManager::Instance().Set("xp", save);
        SaveManager::Instance().Set("note" + std::to_string(save), std::string(static_cast<size_t>(save) * 40, 'n'));
        savedAt.push_back(journal.size());
    }
    FileOperations::Install(nullptr);
    ASSERT_GE(journal.size(), 2u * c_Saves) << "every save goes through the file layer";

    for (size_t steps = 0; steps <= journal.size(); ++steps)
    {
        SCOPED_TRACE("power lost after step " + std::to_string(steps) + " of " + std::to_string(journal.size()));
        int completed = 0;
        while (completed < c_Saves && savedAt[static_cast<size_t>(completed) + 1] <= steps)
            ++completed;
        TempDir disk;
        for (const auto& [name, contents] : JournalingFileOperations::Durable(journal, steps))
            std::ofstream(fs::path(disk.Path()) / name, std::ios::binary) << contents;
        m_Logs.clear();
        ASSERT_TRUE(PreferenceStore::Open(disk.Path(), error)) << error;
        SaveManager::ResetInstance();
        const int xp = SaveManager::Instance().Get("xp", 0);
        EXPECT_TRUE(xp == completed || xp == completed + 1) << "loaded the record of save " << xp << " after " << completed
                                                            << " complete saves";
        EXPECT_EQ(CountLogs("cannot be read"), 0) << "a torn or empty store file";
        if (xp == completed && completed > 0)
        {
            EXPECT_TRUE(SaveManager::Instance().Data().ContainsKey("note" + std::to_string(completed)));
        }
    }
}
} // namespace
} // namespace Sidestep::Testing
