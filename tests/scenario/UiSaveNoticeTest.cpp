// A save the disk refuses: the player is told while it lasts, play goes on, and the next change after
// the disk recovers is saved and takes the notice away.

#include "scenario/UiGameFixture.h"

#include "platform/prefs/FileOperations.h"
#include "platform/scene/Scene.h"
#include "progression/SaveManager.h"
#include "support/FailingFileOperations.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIElement.h"
#include "ui/HostStandInScreens.h"
#include "ui/SaveFailureNotice.h"

#include <climits>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Sidestep::Testing
{
namespace
{
class UiSaveNotice : public UiGameFixture
{
protected:
    void TearDown() override
    {
        UiGameFixture::TearDown();
        // The installed file operations outlive the test body, so they are taken out here and the
        // next test does not inherit a failing disk.
        FileOperations::Install(nullptr);
    }

    // Looked up by name at each call; null when either the object or its component is missing.
    SaveFailureNotice* Notice() const
    {
        GameObject* object = Scene::Current().Find("SaveFailureNotice");
        return object ? object->GetComponent<SaveFailureNotice>() : nullptr;
    }

    // The whole store as text. A file that does not exist gives an empty string, so a search in it
    // finds nothing and the expectation fails normally.
    std::string StoreFile() const
    {
        std::stringstream text;
        text << std::ifstream(std::filesystem::path(m_DataDir) / "preferences.json").rdbuf();
        return text.str();
    }

    TempDir m_Save;
};

TEST_F(UiSaveNotice, ShownWhileWritesFailWithoutStoppingPlayAndGoneOnceASaveWorks)
{
    // Null when the variable is unset: the game then boots without a window and the picture below
    // is skipped.
    const char* shots = std::getenv("SIDESTEP_UI_SHOTS");
    m_DataDir = m_Save.Path();
    bool failing = true;
    // Holds the address of the local flag, so changing the flag later breaks or repairs the disk
    // without installing anything again. Installed before Boot, so the game's writes fail from the
    // start.
    FileOperations::Install(std::make_unique<FailingFileOperations>(&failing));
    Boot(std::nullopt, shots != nullptr);
    ASSERT_NE(Notice(), nullptr);
    SaveManager::Instance().Set("xp", 40);
    Frames(2);
    EXPECT_TRUE(Notice()->IsShown());
    // A search backwards from position 0 can only match at the very start, so this checks the
    // prefix and leaves the file path that follows open.
    EXPECT_EQ(Notice()->Message().rfind("progress cannot be saved: cannot write ", 0), 0u) << Notice()->Message();
    EXPECT_NE(Notice()->Message().find("No space left on device"), std::string::npos);
    if (shots)
    {
        Frames(30);
        std::string error;
        EXPECT_TRUE(m_Window->SaveScreenshot(std::string(shots) + "/SaveFailureNotice.png", error)) << error;
    }

    // The notice takes no taps: the menu still starts a match.
    Seconds(0.5f);
    Button* play = FindButton("PlayButton");
    ASSERT_TRUE(play);
    Tap(*play);
    ASSERT_TRUE(RunUntil([this] { return Phase() == GamePhase::KICKOFF; }, 3.0f));
    EXPECT_TRUE(Notice()->IsShown());

    failing = false;
    // A different value from the refused 40, so that finding it in the file shows a write made
    // after the recovery.
    SaveManager::Instance().Set("xp", 41);
    Frames(2); // saved at the end of the first, seen by the notice in the second
    EXPECT_FALSE(Notice()->IsShown());
    EXPECT_NE(StoreFile().find("41"), std::string::npos) << "the next change saves everything again";
}
TEST_F(UiSaveNotice, TheNoticeStaysAboveTheAdvertsAndClearOfTheirStrip)
{
    m_DataDir = m_Save.Path();
    bool failing = true;
    FileOperations::Install(std::make_unique<FailingFileOperations>(&failing));
    Boot();
    SaveManager::Instance().Set("xp", 40);
    Frames(2);
    ASSERT_TRUE(Notice()->IsShown());
    HostStandInScreens* host = HostStandInScreens::Instance();
    ASSERT_NE(host, nullptr);
    // Both adverts are put up, so that the notice is measured against each of them.
    host->ShowBanner(false);
    host->ShowNative(false);
    Frames(2);

    // The sort order of the nearest canvas, starting at the object itself and going up through its
    // parents. INT_MIN stands for no canvas, so a notice outside any canvas fails the comparison
    // below.
    const auto canvasOrder = [](GameObject& _Object) {
        for (Transform* at = &_Object.GetTransform(); at; at = at->Parent())
            if (const UICanvas* canvas = at->GetGameObject().GetComponent<UICanvas>())
                return canvas->m_SortOrder;
        return INT_MIN;
    };
    // Returns a value, so it cannot use a fatal ASSERT: a missing child is recorded as a failure
    // and an empty rectangle is returned.
    const auto rectOf = [](GameObject& _Root, const char* _Child) {
        Transform* child = _Root.GetTransform().Find(_Child);
        EXPECT_NE(child, nullptr) << _Child;
        return child ? child->GetGameObject().GetComponent<UIElement>()->Rect() : UIRect{};
    };
    Transform* banner = Notice()->GetGameObject().GetTransform().Find("Banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_GT(canvasOrder(banner->GetGameObject()), canvasOrder(host->GetGameObject())) << "drawn over the adverts";
    const UIRect notice = rectOf(Notice()->GetGameObject(), "Banner");
    for (const char* advert : {"Banner", "Native"})
    {
        // Names the advert in any failure of this turn, since both turns run the same check.
        SCOPED_TRACE(advert);
        // A phone draws its adverts over the game: the notice must not share their strip.
        EXPECT_GE(notice.m_Min.y, rectOf(host->GetGameObject(), advert).Max().y);
    }
}
} // namespace
} // namespace Sidestep::Testing
