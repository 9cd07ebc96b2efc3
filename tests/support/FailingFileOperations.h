#pragma once
// A file layer whose writes fail as on a full disk, until told otherwise; everything else goes to
// the real file system. Install it with FileOperations::Install.

#include "platform/prefs/SystemFileOperations.h"

namespace Sidestep::Testing
{
class FailingFileOperations final : public FileOperations
{
public:
    explicit FailingFileOperations(bool* _Failing) : m_Failing(_Failing) {}

    bool CreateUnique(std::string& _Path, int& _Handle, std::string& _Error) override { return m_System.CreateUnique(_Path, _Handle, _Error); }
    bool Write(int _Handle, std::string_view _Data, std::string& _Error) override
    {
        if (*m_Failing)
        {
            _Error = "No space left on device";
            return false;
        }
        return m_System.Write(_Handle, _Data, _Error);
    }
    bool Sync(int _Handle, std::string& _Error) override { return m_System.Sync(_Handle, _Error); }
    bool Close(int _Handle, std::string& _Error) override { return m_System.Close(_Handle, _Error); }
    bool Rename(const std::string& _From, const std::string& _To, std::string& _Error) override { return m_System.Rename(_From, _To, _Error); }
    bool SyncDirectory(const std::string& _Directory, std::string& _Error) override { return m_System.SyncDirectory(_Directory, _Error); }
    void Remove(const std::string& _Path) override { m_System.Remove(_Path); }

private:
    bool* m_Failing;
    SystemFileOperations m_System;
};
} // namespace Sidestep::Testing
