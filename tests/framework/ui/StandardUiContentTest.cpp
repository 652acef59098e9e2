/*
 * Loads two shipped templates, the logo splash and the caution dialog, and checks where their
 * parts really land on a 720 x 1280 screen. Create loads a template, copies it onto the canvas and
 * runs a frame, which must come before any position is read. ScreenRect then turns an element's
 * corners into a pixel rectangle, and Inside and Overlap compare such rectangles. The dialog test
 * goes on to show the dialog with OK alone and presses that button, so the template's wiring is
 * tried as well as its layout.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/CautionScreen.h"
#include "framework/ui/LogoScreen.h"
#include "framework/ui/art/StandardArt.h"
#include "platform/content/ContentLibrary.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/framework/ui/StandardUiFixture.h"

using namespace Engine;
using Quorvel::Standard::CautionScreen;
using Quorvel::Standard::LogoScreen;

namespace {

/// An element's rectangle on the screen, in pixels.
Rect ScreenRect(const Component& element) {
    // Corners 0 and 2 lie opposite each other, the lowest and the highest in x and y. Corners
    // (100, 200) and (300, 260) give position (100, 200) and size (200, 60).
    const std::array<Vec3, 4> corners = element.GetComponent<RectTransform>()->WorldCorners();
    return Rect(Vec2(corners[0]), Vec2(corners[2]) - Vec2(corners[0]));
}

::testing::AssertionResult Inside(const Rect& inner, const Rect& outer) {
    // Allows for rounding in the layout: against an edge at 720, a part ending at 720.005 is
    // inside and one ending at 720.02 is not.
    constexpr float Slack = 0.01f;
    if (inner.Min().x >= outer.Min().x - Slack && inner.Min().y >= outer.Min().y - Slack &&
        inner.Max().x <= outer.Max().x + Slack && inner.Max().y <= outer.Max().y + Slack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "[" << inner.Min().x << ", " << inner.Min().y << "]-[" << inner.Max().x << ", "
                                         << inner.Max().y << "] is not inside [" << outer.Min().x << ", " << outer.Min().y
                                         << "]-[" << outer.Max().x << ", " << outer.Max().y << "]";
}

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons, so rectangles that only share an edge do not overlap: spans 0 to 10 and
    // 10 to 20 are apart.
    return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
}

/// The framework's templates from the shipped content, copied onto a canvas
/// of the 720 x 1280 reference size.
class StandardUiContent : public Testing::StandardUiFixture {
protected:
    // Done in the constructor, so the art is registered before a test's first Create loads a
    // template.
    StandardUiContent() { Quorvel::Standard::StandardArt::Register(context); }

    SceneObject& Create(const std::string& name) {
        Result<TemplateRef> loaded = library.Get(name);
        EXPECT_TRUE(loaded) << loaded.ErrorText();
        // ASSERT macros work only in functions returning void, and this one has to return a
        // reference. The EXPECT above records the reason and the exception ends the test.
        if (!loaded) throw std::runtime_error("the template " + name + " does not load");
        SceneObject& made = scene.Instantiate(*loaded.Value()->Root(), &canvas.GetTransform());
        Frame();  // layout groups place their children after the frame's updates
        return made;
    }

    // Gives null for a button without a text below it, so callers check the result before reading
    // the label.
    static const Text* LabelOf(const Button& button) { return button.GetComponentInChildren<Text>(); }

    ContentLibrary library{SINKHOLE_CONTENT_DIR};
    SceneObject& canvas = MakeCanvas();
    // The same size the base fixture gives the screen; full-screen elements are compared with it
    // exactly.
    const Rect screenRect{0, 0, 720, 1280};
};

}  // namespace

TEST_F(StandardUiContent, TheLogoSplashCentresTheMarkAndTheWordOnAWhiteFullScreenBackdrop) {
    SceneObject& root = Create("LogoScreen");
    const LogoScreen* splash = root.GetComponent<LogoScreen>();
    ASSERT_NE(splash, nullptr);
    EXPECT_FLOAT_EQ(splash->showTime, 2.0f);
    EXPECT_EQ(LogoScreen::Instance(), splash);

    const Image* backdrop = root.GetComponent<Image>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->GetColor(), Color::White());
    EXPECT_EQ(ScreenRect(*backdrop), screenRect);

    const Text* word = root.GetComponentInChildren<Text>();
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->GetText(), "QUORVEL");
    const Transform* markObject = root.GetTransform().Find("Mark");
    ASSERT_NE(markObject, nullptr);
    const Image* mark = markObject->Object().GetComponent<Image>();
    ASSERT_NE(mark, nullptr);
    // Each piece's middle must be at x = 360, half of 720: one 200 wide has to start at 260.
    for (const Rect& piece : {ScreenRect(*word), ScreenRect(*mark)}) {
        EXPECT_TRUE(Inside(piece, screenRect));
        EXPECT_NEAR(piece.position.x + piece.size.x / 2, 360.0f, 0.01f) << "centred across";
    }
    // Screen y grows upwards, so "above" means that the mark's lowest edge is higher than the
    // word's highest.
    EXPECT_GT(ScreenRect(*mark).Min().y, ScreenRect(*word).Max().y) << "the mark above the word";
}

TEST_F(StandardUiContent, TheCautionDialogHoldsItsPartsWithinItsPanelOnTheReferenceCanvas) {
    SceneObject& root = Create("CautionScreen");
    CautionScreen* dialog = root.GetComponent<CautionScreen>();
    ASSERT_NE(dialog, nullptr);
    // The parts are dereferenced from here on, so a reference the template leaves unset must stop
    // the test first.
    ASSERT_TRUE(dialog->head && dialog->body && dialog->okButton && dialog->noButton);
    ASSERT_NE(LabelOf(*dialog->okButton), nullptr);
    ASSERT_NE(LabelOf(*dialog->noButton), nullptr);
    EXPECT_EQ(LabelOf(*dialog->okButton)->GetText(), "OK");
    EXPECT_EQ(LabelOf(*dialog->noButton)->GetText(), "No");
    EXPECT_EQ(ScreenRect(*root.GetComponent<RectTransform>()), screenRect) << "the dimmed backdrop covers the screen";

    const Transform* panelObject = root.GetTransform().Find("Panel");
    ASSERT_NE(panelObject, nullptr);
    const Rect panel = ScreenRect(*panelObject->Object().GetComponent<RectTransform>());
    EXPECT_TRUE(Inside(panel, screenRect));
    const Rect head = ScreenRect(*dialog->head), body = ScreenRect(*dialog->body);
    const Rect ok = ScreenRect(*dialog->okButton), no = ScreenRect(*dialog->noButton);
    // All four are measured with both buttons showing, before Show rearranges them.
    for (const Rect& part : {head, body, ok, no}) EXPECT_TRUE(Inside(part, panel));
    EXPECT_FALSE(Overlap(ok, no));
    EXPECT_FALSE(Overlap(head, body));
    EXPECT_FALSE(Overlap(body, ok));
    // The 0.01 lets the two parts touch; only a real overlap in height fails.
    EXPECT_GT(head.Min().y, body.Max().y - 0.01f) << "the head above the message";
    EXPECT_GT(body.Min().y, ok.Max().y - 0.01f) << "the message above the buttons";

    int oks = 0;
    // Only an OK action is given, so the dialog shows no second button and OK moves to the middle.
    dialog->Show("", "Sorry, Ad inventory is missing", [&] { ++oks; });
    // The layout places the button again during this frame, which is why its rectangle is measured
    // anew instead of reusing `ok`.
    Frame();
    const Rect okAlone = ScreenRect(*dialog->okButton);
    EXPECT_NEAR(okAlone.position.x + okAlone.size.x / 2, panel.position.x + panel.size.x / 2, 0.01f)
        << "OK alone sits in the middle";
    dialog->okButton->OnClick().Invoke();
    EXPECT_EQ(oks, 1) << "the template's OK button is wired";
    // The press runs the action and also closes the dialog.
    EXPECT_FALSE(root.ActiveSelf());
}
