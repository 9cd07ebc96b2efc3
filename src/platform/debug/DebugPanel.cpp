/*
 * Keeps a flat list of named entries and shows it with Dear ImGui, reading current values through
 * the entries' getters and passing edits to their setters. Registration fills the list. Render
 * then toggles the panel by key and hooks Draw onto the window's GUI event, and Draw rebuilds the
 * widgets from the list on every GUI frame while open. SetSwitch, SetValue and Press drive the
 * same entries by name without a window. A button that asks first parks its name in m_Awaiting
 * until Answer settles it, whether the popup or other code calls that.
 */
#include "platform/debug/DebugPanel.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/window/Window.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace Sidestep
{
// HasCurrent is tested first because Engine::Current asserts when no engine exists.
DebugPanel* DebugPanel::Current() { return Engine::HasCurrent() ? Engine::Current().GetSystem<DebugPanel>() : nullptr; }

// Shared start of the Add functions. The reference points into the vector, so it holds only until
// the next entry is added; callers fill in their callbacks at once.
DebugPanel::Entry& DebugPanel::Add(std::string _Category, std::string _Name, Kind _Kind)
{
    Entry& entry = m_Entries.emplace_back();
    entry.m_Category = std::move(_Category);
    entry.m_Name = std::move(_Name);
    entry.m_Kind = _Kind;
    return entry;
}

void DebugPanel::AddSwitch(std::string _Category, std::string _Name, std::function<bool()> _Get, std::function<void(bool)> _Set)
{
    Entry& entry = Add(std::move(_Category), std::move(_Name), Kind::Switch);
    entry.m_GetSwitch = std::move(_Get);
    entry.m_SetSwitch = std::move(_Set);
}

void DebugPanel::AddInteger(std::string _Category, std::string _Name, int _Min, int _Max, std::function<int()> _Get, std::function<void(int)> _Set)
{
    Entry& entry = Add(std::move(_Category), std::move(_Name), Kind::Integer);
    entry.m_Min = _Min;
    entry.m_Max = _Max;
    // Integers share the double callbacks of Number entries, so SetValue handles both kinds in one
    // path. The setter wrapper rounds to the nearest whole number, halves away from zero: 2.5
    // becomes 3.
    entry.m_GetValue = [get = std::move(_Get)] { return double(get()); };
    entry.m_SetValue = [set = std::move(_Set)](double _Value) { set(int(std::lround(_Value))); };
}

void DebugPanel::AddNumber(std::string _Category, std::string _Name, double _Min, double _Max, std::function<double()> _Get,
                           std::function<void(double)> _Set)
{
    Entry& entry = Add(std::move(_Category), std::move(_Name), Kind::Number);
    entry.m_Min = _Min;
    entry.m_Max = _Max;
    entry.m_GetValue = std::move(_Get);
    entry.m_SetValue = std::move(_Set);
}

void DebugPanel::AddButton(std::string _Category, std::string _Name, std::function<void()> _Action, Confirm _Confirm)
{
    Entry& entry = Add(std::move(_Category), std::move(_Name), Kind::Button);
    entry.m_Action = std::move(_Action);
    entry.m_Confirm = _Confirm;
}

void DebugPanel::AddText(std::string _Category, std::string _Name, std::function<std::string()> _Get)
{
    Add(std::move(_Category), std::move(_Name), Kind::Text).m_GetText = std::move(_Get);
}

const DebugPanel::Entry* DebugPanel::Find(const std::string& _Name) const
{
    // Names are matched across all categories and the first one added wins, so a name should be
    // unique in the whole panel for by-name calls to reach it.
    const auto found = std::find_if(m_Entries.begin(), m_Entries.end(), [&_Name](const Entry& _Entry) { return _Entry.m_Name == _Name; });
    return found == m_Entries.end() ? nullptr : &*found;
}

std::vector<std::string> DebugPanel::Categories() const
{
    std::vector<std::string> categories;
    for (const Entry& entry : m_Entries)
        if (std::find(categories.begin(), categories.end(), entry.m_Category) == categories.end())
            categories.push_back(entry.m_Category);
    // Stable, so the named categories keep their order: "A", "", "B" becomes "", "A", "B".
    std::stable_partition(categories.begin(), categories.end(), [](const std::string& _Category) { return _Category.empty(); });
    return categories;
}

bool DebugPanel::SetSwitch(const std::string& _Name, bool _Value)
{
    const Entry* entry = Find(_Name);
    // An unknown name and an entry of another kind both answer false, and no callback runs.
    if (!entry || entry->m_Kind != Kind::Switch)
        return false;
    entry->m_SetSwitch(_Value);
    return true;
}

bool DebugPanel::SetValue(const std::string& _Name, double _Value)
{
    const Entry* entry = Find(_Name);
    if (!entry || (entry->m_Kind != Kind::Integer && entry->m_Kind != Kind::Number))
        return false;
    // Clamping comes before the integer wrapper's rounding; whole bounds keep the rounded result
    // in range. With 0 to 3, 7.4 gives 3 and 1.6 gives 2. The minimum must not exceed the maximum,
    // as std::clamp requires.
    entry->m_SetValue(std::clamp(_Value, entry->m_Min, entry->m_Max));
    return true;
}

bool DebugPanel::Press(const std::string& _Name)
{
    const Entry* entry = Find(_Name);
    if (!entry || entry->m_Kind != Kind::Button)
        return false;
    // One question is held at a time: pressing another asking button replaces the name that was
    // waiting.
    if (entry->m_Confirm == Confirm::Ask)
        m_Awaiting = entry->m_Name;
    else
        entry->m_Action();
    return true;
}

void DebugPanel::Answer(bool _Yes)
{
    // The entry is looked up before the name is cleared, and the name is cleared before the action
    // runs, so an action that raises a new question keeps it.
    const Entry* entry = Find(m_Awaiting);
    m_Awaiting.clear();
    if (_Yes && entry)
        entry->m_Action();
}

void DebugPanel::Render()
{
    if (Input::GetKeyDown(Key::F1) || Input::GetKeyDown(Key::Backquote))
        m_Open = !m_Open;
    // Hooking once matters: another Add would draw the panel twice per GUI frame. Until a window
    // exists, the search is repeated on each Render.
    if (m_DrawHooked || !Engine::HasCurrent())
        return;
    // The window draws the ImGui frame; the panel joins it once there is one. The window outlives
    // the frames it draws, and the panel draws only from inside them.
    if (Window* window = Engine::Current().GetSystem<Window>())
    {
        window->OnGui().Add([this] { Draw(); });
        m_DrawHooked = true;
    }
}

void DebugPanel::Draw()
{
    if (!m_Open)
        return;
    const ImGuiIO& io = ImGui::GetIO();
    // Under the HUD's score line, over the left of the pitch: the play stays visible beside it.
    ImGui::SetNextWindowPos(ImVec2(8.0f, io.DisplaySize.y * 0.13f), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(std::min(420.0f, io.DisplaySize.x * 0.72f), io.DisplaySize.y * 0.62f), ImGuiCond_Appearing);
    ImGui::SetNextWindowBgAlpha(0.88f);
    bool open = m_Open;
    // Begin returns false when the window is collapsed, yet End must still be called. The early
    // return also leaves out the question and the read-only windows.
    if (!ImGui::Begin("Debug options (F1)", &open))
    {
        ImGui::End();
        m_Open = open;
        return;
    }
    m_Open = open;
    // The atlas's first font is the game's large UI font: a debug list reads at a small size.
    const float fontSize = ImGui::GetFont() ? ImGui::GetFont()->FontSize : 13.0f;
    // The wanted pixel size is divided by the font's own size to get a scale. At a height of 1120
    // that is 20 pixels, so a 40-pixel font is scaled by 0.5.
    ImGui::SetWindowFontScale(std::clamp(io.DisplaySize.y / 56.0f, 12.0f, 28.0f) / fontSize);
    // One entry of another kind is enough to keep a whole category, its text lines included, in
    // the main window.
    const auto onlyText = [this](const std::string& _Category) {
        return std::all_of(m_Entries.begin(), m_Entries.end(),
                           [&_Category](const Entry& _Entry) { return _Entry.m_Category != _Category || _Entry.m_Kind == Kind::Text; });
    };
    for (const std::string& category : Categories())
    {
        if (onlyText(category))
            continue;
        if (!category.empty() && !ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
            continue;
        for (const Entry& entry : m_Entries)
        {
            if (entry.m_Category != category)
                continue;
            // ImGui identifies widgets by label, so the entry's address keeps equal names in
            // different categories apart.
            ImGui::PushID(&entry);
            switch (entry.m_Kind)
            {
            case Kind::Switch:
            {
                bool value = entry.m_GetSwitch();
                if (ImGui::Checkbox(entry.m_Name.c_str(), &value))
                    entry.m_SetSwitch(value);
                break;
            }
            case Kind::Integer:
            {
                int value = int(std::lround(entry.m_GetValue()));
                // The slider also accepts typed values, which can lie outside its bounds, hence
                // the clamp before the setter.
                if (ImGui::SliderInt(entry.m_Name.c_str(), &value, int(entry.m_Min), int(entry.m_Max)))
                    entry.m_SetValue(std::clamp(double(value), entry.m_Min, entry.m_Max));
                break;
            }
            case Kind::Number:
            {
                // The value passes through float for the slider, but is written back only on an
                // edit, so merely showing it costs no precision.
                float value = float(entry.m_GetValue());
                if (ImGui::SliderFloat(entry.m_Name.c_str(), &value, float(entry.m_Min), float(entry.m_Max), "%.1f"))
                    entry.m_SetValue(std::clamp(double(value), entry.m_Min, entry.m_Max));
                break;
            }
            case Kind::Button:
                if (ImGui::Button(entry.m_Name.c_str()))
                    Press(entry.m_Name);
                break;
            case Kind::Text: ImGui::TextUnformatted((entry.m_Name + ": " + entry.m_GetText()).c_str()); break;
            }
            ImGui::PopID();
        }
    }
    ImGui::End();
    DrawQuestion();

    // Read-only lines (what the game counts) get a window of their own at the bottom, so they stay in
    // view while the options are scrolled and play goes on.
    float bottom = io.DisplaySize.y - 8.0f;
    for (const std::string& category : Categories())
    {
        if (!onlyText(category))
            continue;
        // Bottom-right: the HUD's own debug line sits at the bottom-left.
        ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - 8.0f, bottom), ImGuiCond_Appearing, ImVec2(1.0f, 1.0f));
        ImGui::SetNextWindowBgAlpha(0.75f);
        if (ImGui::Begin(category.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing))
        {
            ImGui::SetWindowFontScale(std::clamp(io.DisplaySize.y / 64.0f, 11.0f, 24.0f) / fontSize);
            for (const Entry& entry : m_Entries)
                if (entry.m_Category == category)
                    ImGui::TextUnformatted((entry.m_Name + ": " + entry.m_GetText()).c_str());
            bottom -= ImGui::GetWindowHeight() + 8.0f;
        }
        ImGui::End();
    }
}
void DebugPanel::DrawQuestion()
{
    if (m_Awaiting.empty())
        return;
    const char* title = "Are you sure?";
    // Opened once per question, since this runs every frame while a name is waiting.
    if (!ImGui::IsPopupOpen(title))
        ImGui::OpenPopup(title);
    if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_AlwaysAutoResize))
        return;
    ImGui::TextUnformatted((m_Awaiting + " cannot be undone.").c_str());
    // Both buttons are drawn before either result is acted on, so the popup's layout is whole on
    // the frame of the click.
    const bool yes = ImGui::Button("Yes");
    ImGui::SameLine();
    const bool no = ImGui::Button("No");
    if (yes || no)
    {
        Answer(yes);
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}
} // namespace Sidestep
