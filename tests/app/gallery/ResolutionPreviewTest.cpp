/*
 * Checks that the resolution page lays out four sample panels, one per screen class, independently
 * of the class of the screen it runs on. The fixture starts a session at that page and steps it
 * once. The test then compares the name's height and scale and the button's height in each panel
 * with a table, and reads from the note which class the running screen has.
 */
#include "app/gallery/ResolutionPreview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/gallery/GalleryStart.h"
#include "platform/core/Log.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "tests/common/StoreFixture.h"

namespace Gallery {
namespace {

using namespace Engine;

/// The gallery opened at the resolution page on a 16:9 screen.
class ResolutionPage : public ::testing::Test {
protected:
    void SetUp() override {
        Game::SessionSettings settings;
        settings.contentDir = SINKHOLE_CONTENT_DIR;
        // The session works on the fixture's store, which is declared before it and so is
        // destroyed after it.
        settings.store = store.get();
        auto started = StartGallery(settings, "FrameworkResolution");
        ASSERT_TRUE(started) << started.ErrorText();
        session = std::move(started.Value());
        session->Step();
    }

    SceneObject& Find(const std::string& path) {
        Transform* found = session->GetScene().Find("UI")->GetTransform().Find("Page/FrameworkResolution/" + path);
        if (!found) throw std::runtime_error("no object " + path + " on the page");
        return found->Object();
    }

    LogCapture log;
    Testing::TempStore store;
    std::unique_ptr<Game::GameSession> session;
};

}  // namespace

TEST_F(ResolutionPage, EachPanelShowsTheLayoutAsItsClassWouldWhateverThisScreensClass) {
    struct Expected {
        const char* cell;
        float nameY;
        float nameScale;
        float buttonY;
    };
    // The four rows differ from one another, so a panel that took the running screen's class would
    // be noticed: it would show the standard 330, 1.0 and -260 in place of, say, the Galaxy's 400,
    // 0.9 and -340.
    for (const Expected& e : {Expected{"StandardCell", 330, 1.0f, -260}, Expected{"GalaxyCell", 400, 0.9f, -340},
                              Expected{"GalaxyTabCell", 300, 1.0f, -230}, Expected{"IpadCell", 290, 1.0f, -210}}) {
        const std::string screen = std::string(e.cell) + "/Screen";
        EXPECT_TRUE(Find(screen).ActiveInHierarchy()) << e.cell;
        SceneObject& name = Find(screen + "/Name");
        EXPECT_FLOAT_EQ(name.GetComponent<RectTransform>()->AnchoredPosition().y, e.nameY) << e.cell;
        EXPECT_FLOAT_EQ(name.GetTransform().LocalScale().x, e.nameScale) << e.cell;
        EXPECT_FLOAT_EQ(Find(screen + "/StartButton").GetComponent<RectTransform>()->AnchoredPosition().y, e.buttonY) << e.cell;
    }
    // This confirms the premise of the table: the screen itself is of the standard class, so the
    // other three panels cannot have their values from it.
    EXPECT_NE(Find("Note").GetComponent<Text>()->GetText().find("standard class"), std::string::npos);
}

}  // namespace Gallery
