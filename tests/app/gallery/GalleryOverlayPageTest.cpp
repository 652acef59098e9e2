// The gallery's pages of the shared overlay: each opens its dialog over the
// page, and the back key closes the dialog before the page.

#include <gtest/gtest.h>

#include "framework/ui/CautionScreen.h"
#include "framework/ui/CommonUI.h"
#include "framework/ui/LogoScreen.h"
#include "platform/core/ServiceSlot.h"
#include "tests/app/gallery/GalleryRun.h"

namespace Gallery {
namespace {

using Quorvel::Standard::CommonUI;
using Quorvel::Standard::LogoScreen;

// Each test starts at a page of its own and steps once before it looks for the dialog.
class GalleryOverlayPage : public GalleryRun {
protected:
    // Looked up at each call because the overlay belongs to the open page: the result is null once
    // the page is closed, and a stored pointer would be stale.
    CommonUI* Overlay() { return Engine::ServiceSlot<CommonUI>::Get(session->Context()); }
};

// The splash has to exist and be inactive; finding none at all would not show that the page put it
// away.
TEST_F(GalleryOverlayPage, TheExitPageShowsItsDialogWithoutTheSplash) {
    ASSERT_NO_FATAL_FAILURE(Start("FrameworkOverlayExit"));
    session->Step();
    CommonUI* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->exitScreen->Object().ActiveInHierarchy());
    const LogoScreen* logo = Engine::ServiceSlot<LogoScreen>::Get(session->Context());
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->Object().ActiveInHierarchy()) << "the page puts the start-up splash away";
}

TEST_F(GalleryOverlayPage, TheBackKeyClosesTheDialogFirstThenThePage) {
    ASSERT_NO_FATAL_FAILURE(Start("FrameworkOverlayCaution"));
    session->Step();
    ASSERT_NE(Overlay(), nullptr);
    // Refers into the page's overlay, so it must not be used after the second back key, which
    // closes the page.
    const Quorvel::Standard::CautionScreen& caution = *Overlay()->cautionScreen;
    ASSERT_TRUE(caution.Object().ActiveInHierarchy());
    BackKey.back(*session);
    session->Step();
    EXPECT_FALSE(caution.Object().ActiveInHierarchy());
    EXPECT_EQ(menu->OpenPage(), "FrameworkOverlayCaution") << "the dialog took the key";
    // The same key again, now with no dialog in the way, so this time it reaches the page.
    BackKey.back(*session);
    session->Step();
    ExpectMenuShown();
    EXPECT_EQ(Overlay(), nullptr) << "the page's overlay went with it";
}

}  // namespace
}  // namespace Gallery
