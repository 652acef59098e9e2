// The gallery's pages of the settings and social screens, the page dots, the
// underline and the atlas sprites: each opens with its piece working.

#include <gtest/gtest.h>

#include <string>

#include "framework/ui/ListIndicator.h"
#include "framework/ui/SettingsScreen.h"
#include "framework/ui/SocialScreen.h"
#include "framework/ui/Underline.h"
#include "platform/core/ServiceSlot.h"
#include "platform/ui/widgets/Image.h"
#include "tests/app/gallery/GalleryRun.h"

namespace Gallery {
namespace {

using namespace Quorvel::Standard;

class GalleryScreensPage : public GalleryRun {
protected:
    template <typename T>
    T* FindInPage() {
        // Searches the whole scene and not just the objects below Page, so it also finds a screen
        // placed elsewhere.
        return Scene().FindObjectOfType<T>(true);
    }
};

TEST_F(GalleryScreensPage, TheSettingsPageOpensTheScreenAndItsButtonOpensItAgain) {
    // Start replaces the session and menu that SetUp made, so objects have to be looked up after
    // it. The macro is needed because a failed ASSERT inside Start would only leave Start.
    ASSERT_NO_FATAL_FAILURE(Start("FrameworkSettingsScreen"));
    session->Step();
    SettingsScreen* settings = FindInPage<SettingsScreen>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->Object().ActiveInHierarchy());
    // Near the lower-left corner: the backdrop, beside the panel.
    session->GetInput().QueuePointerDown(Engine::Vec2(8.0f, 8.0f));
    // Press and release get a frame each, as in ClickAt, which cannot be used here because it aims
    // at an element's centre.
    session->Step();
    session->GetInput().QueuePointerUp(Engine::Vec2(8.0f, 8.0f));
    session->Step();
    EXPECT_FALSE(settings->Object().ActiveInHierarchy()) << "a tap on the backdrop closed it";
    Click(Find("Page/FrameworkSettingsScreen/OpenButton"));
    // Asks the same object as before, so the button has to show this screen again and not make a
    // second one.
    EXPECT_TRUE(settings->Object().ActiveInHierarchy());
}

TEST_F(GalleryScreensPage, TheSocialPageOffersTheCharacterWithItsPreview) {
    ASSERT_NO_FATAL_FAILURE(Start("FrameworkSocialScreen"));
    session->Step();
    // Taken from this session's own context, not found by its place in the scene.
    SocialScreen* social = Engine::ServiceSlot<SocialScreen>::Get(session->Context());
    ASSERT_NE(social, nullptr);
    EXPECT_TRUE(social->Object().ActiveInHierarchy());
    // Stops the test here, since the next line reads the sprite's name through this pointer.
    ASSERT_NE(social->characterImage->GetSprite(), nullptr);
    EXPECT_EQ(social->characterImage->GetSprite()->Name(), "03");
    EXPECT_NE(TextOf("Page/FrameworkSocialScreen/State").find("Character 03: locked"), std::string::npos)
        << TextOf("Page/FrameworkSocialScreen/State");
}

TEST_F(GalleryScreensPage, ThePageDotsPageMakesItsDotsAndStepsThem) {
    ASSERT_NO_FATAL_FAILURE(Start("FrameworkPageDots"));
    session->Step();
    // Both indicators are held by reference, so the checks after the clicks read their current
    // state.
    const ListIndicator& made = *Find("Page/FrameworkPageDots/Made").GetComponent<ListIndicator>();
    const ListIndicator& prepared = *Find("Page/FrameworkPageDots/Prepared").GetComponent<ListIndicator>();
    EXPECT_EQ(made.indicatorImages.size(), 6u);
    EXPECT_EQ(prepared.indicatorImages.size(), 3u);
    Click(Find("Page/FrameworkPageDots/MadeNext"));
    // The index counts from 0 and the label from 1, so index 1 reads as dot 2.
    EXPECT_EQ(made.selectedIndex, 1);
    EXPECT_EQ(TextOf("Page/FrameworkPageDots/MadeIndex"), "Dot 2 of 6");
    // Three dots end at index 2, so two steps at most can move the selection and the rest push
    // against the end.
    for (int i = 0; i < 4; ++i) Click(Find("Page/FrameworkPageDots/PreparedNext"));
    EXPECT_EQ(prepared.selectedIndex, 2) << "the steps stop at the last dot";
}

TEST_F(GalleryScreensPage, TheUnderlinePageUnderlinesEachText) {
    ASSERT_NO_FATAL_FAILURE(Start("FrameworkUnderline"));
    session->Step();
    for (const char* name : {"Word", "Sentence", "Glyph", "TwoLines"}) {
        Engine::SceneObject& object = Find(std::string("Page/FrameworkUnderline/") + name);
        const Underline* underline = object.GetComponent<Underline>();
        ASSERT_NE(underline, nullptr) << name;
        EXPECT_NE(underline->GetText(), nullptr) << name;
    }
    // Four vertices for the glyph's quad and four for the line's; a line that was missing or drawn
    // twice would change the count.
    EXPECT_EQ(Find("Page/FrameworkUnderline/Glyph").GetComponent<Engine::Text>()->Mesh().size(), 8u) << "one glyph and its line";
}

TEST_F(GalleryScreensPage, TheAtlasPageShowsEveryPreviewAndThumbnail) {
    ASSERT_NO_FATAL_FAILURE(Start("FrameworkAtlasSprites"));
    session->Step();
    for (int i = 0; i < 8; ++i) {
        const Engine::Image& image = *Find("Page/FrameworkAtlasSprites/Character" + std::to_string(i)).GetComponent<Engine::Image>();
        ASSERT_NE(image.GetSprite(), nullptr) << i;
        // The names run from "00" to "07"; a single leading zero is enough because the index stays
        // below ten.
        EXPECT_EQ(image.GetSprite()->Name(), "0" + std::to_string(i));
    }
    // Stages count from 1, unlike the characters, and only need to have some sprite; their names
    // are not compared.
    for (int stage = 1; stage <= 10; ++stage) {
        const Engine::Image& image = *Find("Page/FrameworkAtlasSprites/Stage" + std::to_string(stage)).GetComponent<Engine::Image>();
        ASSERT_NE(image.GetSprite(), nullptr) << stage;
    }
    // The log belongs to the fixture and outlives the restart, so errors from the session SetUp
    // started count as well.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "SpriteAtlasManager"), 0);
}

}  // namespace
}  // namespace Gallery
