/*
 * Turns a text script into steps sorted by frame, then plays them into Input as the frames come.
 * LoadFile hands the file's text to Parse, which replaces the steps and rewinds m_Next only when
 * every line is good; a failed load leaves the previous script as it was. BeginFrame moves m_Next
 * forward and never back, so a step is fed at most once per load.
 */
#include "platform/input/InputScript.h"

#include "platform/time/Time.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Sidestep
{
namespace
{
bool ParseKey(const std::string& _Name, Key& _Key)
{
    // Names must match exactly, case included: "escape" is refused.
    static const std::pair<const char*, Key> c_Keys[] = {
        {"Escape", Key::Escape}, {"Space", Key::Space}, {"Return", Key::Return}, {"Backspace", Key::Backspace},
        {"Left", Key::Left}, {"Right", Key::Right}, {"Up", Key::Up}, {"Down", Key::Down}, {"F1", Key::F1}, {"Backquote", Key::Backquote}, {"S", Key::S}, {"W", Key::W},
        {"Pause", Key::Pause},
    };
    for (const auto& [name, key] : c_Keys)
        if (_Name == name)
        {
            _Key = key;
            return true;
        }
    return false;
}
} // namespace

bool InputScript::LoadFile(const std::string& _Path, std::string& _Error)
{
    // A directory opens as an empty stream: it would run as a script with no steps.
    std::error_code typeError;
    // With an error_code this returns false instead of throwing, so a missing path is reported
    // here too.
    if (!std::filesystem::is_regular_file(_Path, typeError))
    {
        _Error = "cannot read input script " + _Path + ": not a file";
        return false;
    }
    std::ifstream file(_Path);
    if (!file)
    {
        _Error = "cannot read input script " + _Path;
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), _Path, _Error);
}

bool InputScript::Parse(const std::string& _Text, const std::string& _Name, std::string& _Error)
{
    std::vector<Step> steps;
    std::istringstream lines(_Text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line))
    {
        // Counted before blank and comment lines are skipped, so an error names the line's real
        // place in the text.
        ++number;
        const size_t comment = line.find('#');
        if (comment != std::string::npos)
            line.resize(comment);
        std::istringstream words(line);
        std::string frameText;
        if (!(words >> frameText))
            continue;
        auto fail = [&](const std::string& _Reason) {
            _Error = _Name + ":" + std::to_string(number) + ": " + _Reason;
            return false;
        };
        Step step;
        try
        {
            size_t used = 0;
            step.m_Frame = std::stoll(frameText, &used);
            // stoll stops at the first character it cannot use: "12x" gives 12 with 2 of 3
            // characters used, so it is refused.
            if (used != frameText.size() || step.m_Frame < 1)
                return fail("the frame must be a whole number from 1");
        }
        catch (const std::exception&)
        {
            // stoll throws when the word does not start with a number or the number does not fit.
            return fail("the frame must be a whole number from 1");
        }
        std::string event;
        if (!(words >> event))
            return fail("missing event (down, move, up or key)");
        if (event == "key")
        {
            std::string name;
            if (!(words >> name) || !ParseKey(name, step.m_Key))
                return fail("unknown key '" + name + "'");
            step.m_Kind = Step::Kind::Key;
        }
        else
        {
            if (event == "down")
                step.m_Kind = Step::Kind::Down;
            else if (event == "move")
                step.m_Kind = Step::Kind::Move;
            else if (event == "up")
                step.m_Kind = Step::Kind::Up;
            else
                return fail("unknown event '" + event + "' (down, move, up or key)");
            if (!(words >> step.m_Position.x >> step.m_Position.y))
                return fail("a pointer event needs x and y in pixels");
        }
        std::string extra;
        if (words >> extra)
            return fail("unexpected '" + extra + "'");
        steps.push_back(step);
    }
    // Lines may come in any frame order, but BeginFrame needs them ascending. The sort is stable
    // so that a down and an up on the same frame keep their written order.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& _A, const Step& _B) { return _A.m_Frame < _B.m_Frame; });
    m_Steps = std::move(steps);
    m_Next = 0;
    return true;
}

void InputScript::BeginFrame()
{
    const long long frame = Time::FrameCount();
    // Steps whose frame has already passed still go out: if the first call sees frame 12, steps
    // for 10 and 12 are both fed, in order.
    while (m_Next < m_Steps.size() && m_Steps[m_Next].m_Frame <= frame)
    {
        const Step& step = m_Steps[m_Next++];
        switch (step.m_Kind)
        {
        case Step::Kind::Down: Input::PointerDown(step.m_Position); break;
        case Step::Kind::Move: Input::PointerMove(step.m_Position); break;
        case Step::Kind::Up: Input::PointerUp(step.m_Position); break;
        case Step::Kind::Key:
            Input::KeyDown(step.m_Key);
            // A script has no event for releasing a key, so without this the key would stay held.
            Input::KeyUp(step.m_Key);
            break;
        }
    }
}
} // namespace Sidestep
