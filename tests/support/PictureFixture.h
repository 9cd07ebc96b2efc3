#pragma once
// A whole-game fixture that saves pictures of what a player sees into the folder an environment
// variable names. Without the variable the test is skipped: pictures are taken by hand, not by CI.
// A fixture that sets up more after PictureFixture::SetUp checks IsSkipped() first.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Sidestep::Testing
{
template <typename Base>
class PictureFixture : public Base
{
protected:
    explicit PictureFixture(const char* _Variable) : m_Variable(_Variable) {}

    void SetUp() override
    {
        Base::SetUp();
        const char* directory = std::getenv(m_Variable);
        if (!directory)
            GTEST_SKIP() << m_Variable << " is not set";
        m_Directory = directory;
    }

    void Shot(const std::string& _Name)
    {
        this->Frames(1);
        std::string error;
        EXPECT_TRUE(this->m_Window->SaveScreenshot(m_Directory + "/" + _Name + ".png", error)) << error;
    }

    const char* m_Variable;
    std::string m_Directory;
};
} // namespace Sidestep::Testing
