#pragma once
// Scripted input for headless runs and tests: a text file of timed pointer and key events, fed to the
// input layer at the start of the frame they name.
//
//     # frame  event  x    y        (pixels, origin bottom-left)
//     10       down   540  300
//     20       move   540  700
//     30       up     540  700
//     40       key    Escape       (down and up in that frame)

#include "platform/engine/EngineSystem.h"
#include "platform/input/Input.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Sidestep
{
class InputScript final : public EngineSystem
{
public:
    struct Step
    {
        enum class Kind
        {
            Down,
            Move,
            Up,
            Key,
        };
        long long m_Frame = 0;
        Kind m_Kind = Kind::Down;
        glm::vec2 m_Position{0.0f};
        Key m_Key = Key::Escape;
    };

    // Parses a script; on a bad line returns false with "FILE:LINE: reason" in _Error.
    bool LoadFile(const std::string& _Path, std::string& _Error);
    bool Parse(const std::string& _Text, const std::string& _Name, std::string& _Error);
    const std::vector<Step>& Steps() const { return m_Steps; }

    void BeginFrame() override;

private:
    std::vector<Step> m_Steps;
    size_t m_Next = 0;
};
} // namespace Sidestep
