#pragma once
// A fresh engine on the manual clock for each test, with the log captured.

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Sidestep::Testing
{
struct CapturedLog
{
    LogLevel m_Level;
    std::string m_Message;
};

class EngineFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh engine on the manual clock (seed 1), replacing the current one.
    void NewEngine();
    ManualClock& Clock() { return *m_ManualClock; }
    void Frames(int _Count) { m_Engine->RunFrames(_Count); }
    int CountLogs(const std::string& _Contains) const;

    std::unique_ptr<Engine> m_Engine;
    ManualClock* m_ManualClock = nullptr;
    std::vector<CapturedLog> m_Logs;
};

// A directory removed when the object goes.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};
} // namespace Sidestep::Testing
