#pragma once
// The in-game debug panel: a list of entries grouped by category (switches, integer and number ranges,
// buttons, read-only lines), drawn with Dear ImGui over the game when open. The game registers its
// entries once; the panel only calls their getters, setters and actions.
//
// The game adds it only to a debug run: its buttons rewrite the save. A button that destroys something
// (experience, rank) asks "are you sure" first and acts only on a yes.
//
// Closed at start unless asked; F1 or the backquote key opens and closes it. Without a window nothing
// is drawn, but the entries exist and can be driven (tests). While the pointer is over the open panel,
// its presses go to the panel, not to the game.

#include "platform/engine/EngineSystem.h"

#include <functional>
#include <string>
#include <vector>

namespace Sidestep
{
class DebugPanel final : public EngineSystem
{
public:
    enum class Kind
    {
        Switch,
        Integer,
        Number,
        Button,
        Text,
    };

    enum class Confirm
    {
        No,
        Ask,
    };

    struct Entry
    {
        std::string m_Category; // empty: listed before every category
        std::string m_Name;
        Kind m_Kind = Kind::Switch;
        double m_Min = 0.0;
        double m_Max = 0.0;
        std::function<bool()> m_GetSwitch;
        std::function<void(bool)> m_SetSwitch;
        std::function<double()> m_GetValue;
        std::function<void(double)> m_SetValue;
        std::function<void()> m_Action;
        Confirm m_Confirm = Confirm::No;
        std::function<std::string()> m_GetText;
    };

    // The panel of the running engine, or nullptr when it has none.
    static DebugPanel* Current();

    void AddSwitch(std::string _Category, std::string _Name, std::function<bool()> _Get, std::function<void(bool)> _Set);
    void AddInteger(std::string _Category, std::string _Name, int _Min, int _Max, std::function<int()> _Get, std::function<void(int)> _Set);
    void AddNumber(std::string _Category, std::string _Name, double _Min, double _Max, std::function<double()> _Get,
                   std::function<void(double)> _Set);
    void AddButton(std::string _Category, std::string _Name, std::function<void()> _Action, Confirm _Confirm = Confirm::No);
    void AddText(std::string _Category, std::string _Name, std::function<std::string()> _Get);
    void Clear() { m_Entries.clear(); }

    const std::vector<Entry>& Entries() const { return m_Entries; }
    const Entry* Find(const std::string& _Name) const;
    // Categories in the order their first entry was added; the unnamed one first.
    std::vector<std::string> Categories() const;

    // As a user of the panel would: a value is clamped to the entry's range, integers are rounded.
    bool SetSwitch(const std::string& _Name, bool _Value);
    bool SetValue(const std::string& _Name, double _Value);
    // A button that asks only raises its question; Answer acts on it (yes) or drops it (no).
    bool Press(const std::string& _Name);
    const std::string& AwaitingConfirmation() const { return m_Awaiting; }
    void Answer(bool _Yes);

    bool IsOpen() const { return m_Open; }
    void SetOpen(bool _Open) { m_Open = _Open; }

    void Render() override;

private:
    Entry& Add(std::string _Category, std::string _Name, Kind _Kind);
    void Draw();

    void DrawQuestion();

    std::vector<Entry> m_Entries;
    std::string m_Awaiting; // the button whose question is open, empty when none
    bool m_Open = false;
    bool m_DrawHooked = false;
};
} // namespace Sidestep
