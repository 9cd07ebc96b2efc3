#pragma once
// The whole game with a window, saving pictures of what a player sees into the folder an environment
// variable names. Without the variable the test is skipped: pictures are taken by hand, not by CI.

#include "ui/ResultFixture.h"

#include <cstdlib>
#include <string>

namespace Sidestep::Testing
{
class PictureFixture : public ResultFixture
{
protected:
    explicit PictureFixture(const char* _Variable) : m_Variable(_Variable) {}

    void SetUp() override
    {
        ResultFixture::SetUp();
        const char* directory = std::getenv(m_Variable);
        if (!directory)
            GTEST_SKIP() << m_Variable << " is not set";
        m_Directory = directory;
    }

    void Shot(const std::string& _Name)
    {
        Frames(1);
        std::string error;
        EXPECT_TRUE(m_Window->SaveScreenshot(m_Directory + "/" + _Name + ".png", error)) << error;
    }

    const char* m_Variable;
    std::string m_Directory;
};
} // namespace Sidestep::Testing
