#pragma once
// A whole-game fixture that draws what a player sees and checks each picture it takes: every text
// shown lies inside its panel (the nearest picture it is placed on, else the screen). The pictures
// are also saved, for people to look at, when the environment variable the test names gives a folder;
// without it the checks still run, so CI looks at every screen the pictures show.

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITree.h"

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
        if (const char* directory = std::getenv(m_Variable))
            m_Directory = directory;
    }

    void Shot(const std::string& _Name)
    {
        this->Frames(1);
        ExpectTextsInsideTheirPanels(_Name);
        if (m_Directory.empty())
            return;
        std::string error;
        EXPECT_TRUE(this->m_Window->SaveScreenshot(m_Directory + "/" + _Name + ".png", error)) << error;
    }

    // A text's panel is the nearest picture it is placed on (its box's centre inside the picture: a
    // caption under a button belongs to what holds the button), else the screen. Glyphs running past
    // the panel's sides, or a line centred off it, read as a broken screen: a label too long for its
    // button. Heights are not compared: a line's box is the font's height, taller than its ink. A
    // faded-out text does not count.
    static void ExpectTextsInsideTheirPanels(const std::string& _Shot)
    {
        constexpr float c_Slack = 2.0f; // reference units: anti-aliasing and the bold stroke
        const std::vector<UITree::Entry> entries = UITree::Collect();
        UIRect screen{{0.0f, 0.0f}, {0.0f, 0.0f}};
        for (const UITree::Entry& entry : entries)
            if (!entry.m_Element->ParentElement())
            {
                screen = entry.m_Layout.m_Rect;
                break;
            }
        for (const UITree::Entry& entry : entries)
        {
            const Text* text = dynamic_cast<const Text*>(entry.m_Element);
            if (!text || text->m_Text.empty() || entry.m_Alpha <= 0.01f || text->m_Color.w <= 0.01f)
                continue;
            const UIRect drawn = text->DrawnRect();
            if (drawn.m_Size.x <= 0.0f)
                continue;
            const glm::vec2 placed = entry.m_Layout.m_Rect.Center();
            UIRect panel = screen;
            std::string panelName = "the screen";
            for (const UIElement* up = text->ParentElement(); up; up = up->ParentElement())
            {
                const Image* image = dynamic_cast<const Image*>(up);
                if (!image || !image->IsShown())
                    continue;
                const UIRect rect = LayoutOf(entries, *image);
                if (rect.Contains(placed))
                {
                    panel = rect;
                    panelName = image->GetGameObject().Name();
                    break;
                }
            }
            const float middle = drawn.Center().y;
            const bool inside = drawn.m_Min.x >= panel.m_Min.x - c_Slack && drawn.Max().x <= panel.Max().x + c_Slack &&
                                middle >= panel.m_Min.y && middle <= panel.Max().y;
            EXPECT_TRUE(inside) << _Shot << ": \"" << text->m_Text << "\" (" << text->GetGameObject().Name() << ") covers " << Describe(drawn)
                                << ", outside " << panelName << " " << Describe(panel);
        }
    }

    static UIRect LayoutOf(const std::vector<UITree::Entry>& _Entries, const UIElement& _Element)
    {
        for (const UITree::Entry& entry : _Entries)
            if (entry.m_Element == &_Element)
                return entry.m_Layout.m_Rect;
        return _Element.Rect();
    }

    static std::string Describe(const UIRect& _Rect)
    {
        return "[" + std::to_string(int(_Rect.m_Min.x)) + ", " + std::to_string(int(_Rect.m_Min.y)) + "] - [" + std::to_string(int(_Rect.Max().x)) +
               ", " + std::to_string(int(_Rect.Max().y)) + "]";
    }

    const char* m_Variable;
    std::string m_Directory;
};
} // namespace Sidestep::Testing
