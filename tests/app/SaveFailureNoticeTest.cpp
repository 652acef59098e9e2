/*
 * Checks that a failed save is told to the player in the overlay's caution dialog, and that the
 * notice counts as closed once the dialog is dismissed. Each test runs against a real game
 * session, makes that session's context the active one and then shows a notice in it. The dialog
 * is closed through its OK button or the back key, and one test takes the overlay away first.
 */
#include "app/SaveFailureNotice.h"

#include <gtest/gtest.h>

#include "app/GameStart.h"
#include "framework/ui/CommonUI.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/widgets/Text.h"
#include "tests/common/StoreFixture.h"

namespace App {
namespace {

using Quorvel::Standard::CautionScreen;
using Quorvel::Standard::CommonUI;

// Starts with a small letter and has no full stop, so the test can see both being mended in the
// dialog's text.
constexpr const char* Problem = "cannot save the game in '/home/player/.local/share/sinkhole': database or disk is full";

/// The shipped game, a few frames in (the splash has its overlay up).
class SaveFailureNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.contentDir = SINKHOLE_CONTENT_DIR;
        auto started = StartGame(options, store.get());
        ASSERT_TRUE(started) << started.ErrorText();
        session = std::move(started.Value());
        for (int frame = 0; frame < 5; ++frame) session->Step();
    }

    // Null when there is no overlay or it has no caution screen, so a test has to check the
    // pointer before using it.
    CautionScreen* Dialog() {
        const CommonUI* overlay = CommonUI::Instance();
        return overlay ? overlay->cautionScreen.Get() : nullptr;
    }

    // Declared before the session, which was started with it: members are destroyed in reverse
    // order, so the store outlives the session.
    Testing::TempStore store;
    Options options;
    std::unique_ptr<Game::GameSession> session;
};

TEST_F(SaveFailureNoticeTest, TellsTheProblemInTheCautionAndStopsTheGameUntilItCloses) {
    Engine::ActiveContext active(session->Context());
    CautionScreen* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(dialog->Object().ActiveSelf());

    SaveFailureNotice notice;
    ASSERT_TRUE(notice.Show(Problem));
    EXPECT_TRUE(dialog->Object().ActiveSelf());
    EXPECT_EQ(dialog->head->GetText(), SaveFailureNotice::Head);
    EXPECT_EQ(dialog->body->GetText(), "Cannot save the game in '/home/player/.local/share/sinkhole': database or disk is "
                                       "full. The game ends when you close this message.");
    // A time scale of 0 holds scaled game time still while the message is up.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);

    // A frame has to pass without closing the notice, although game time stands still.
    session->Step();
    EXPECT_FALSE(notice.Closed()) << "open until the player closes it";
    dialog->OnClickOkButton();
    EXPECT_TRUE(notice.Closed());
}

TEST_F(SaveFailureNoticeTest, TheBackKeyClosesItToo) {
    Engine::ActiveContext active(session->Context());
    SaveFailureNotice notice;
    ASSERT_TRUE(notice.Show(Problem));
    ASSERT_NE(CommonUI::Instance(), nullptr);
    EXPECT_TRUE(CommonUI::Instance()->OnClickBackButton());
    EXPECT_TRUE(notice.Closed());
}

TEST_F(SaveFailureNoticeTest, WithoutAnOverlayThereIsNothingToShowItIn) {
    Engine::ActiveContext active(session->Context());
    ASSERT_NE(CommonUI::Instance(), nullptr);
    session->GetScene().DestroyImmediate(CommonUI::Instance()->Object());
    SaveFailureNotice notice;
    EXPECT_FALSE(notice.Show(Problem));
    // A notice that could not be shown counts as closed, so code that waits for Closed does not
    // wait forever.
    EXPECT_TRUE(notice.Closed());
}

}  // namespace
}  // namespace App
