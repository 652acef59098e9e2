/*
 * Checks the caution dialog: which elements it shows for the texts given, when it closes relative
 * to its callbacks, and which callbacks it keeps between calls. The fixture builds a dialog on a
 * canvas and leaves it closed. Tests open it with one of the forms of Show and press its buttons,
 * either through the widget or by calling the handler directly. Callbacks made by Record append to
 * a shared list, so order, number and the dialog's state can be compared at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/CautionScreen.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/common/CaseName.h"
#include "tests/framework/ui/StandardUiFixture.h"

using namespace Engine;
using Quorvel::Standard::CautionScreen;

namespace {

// A dialog built in code, closed, its elements holding earlier texts and the No button shown.
class CautionDialog : public Testing::StandardUiFixture {
protected:
    CautionDialog() { dialog = &MakeDialog(true); }

    CautionScreen& MakeDialog(bool withOptionalParts) {
        SceneObject& object = scene.CreateObject("Caution", &canvas.GetTransform());
        // Inactive while it is put together, so that Awake does not run before the buttons it
        // wires are assigned.
        object.SetActive(false);
        auto* made = object.AddComponent<CautionScreen>();
        // The Ok button is the one element each dialog gets. The head, the body and the No button
        // may be left out.
        made->okButton = &MakeButton(object, "Ok");
        if (withOptionalParts) {
            made->head = &MakeText(object, "Head", "earlier head");
            made->body = &MakeText(object, "Body", "earlier body");
            made->noButton = &MakeButton(object, "No");
        }
        // Awake runs now and wires the buttons; the dialog then starts closed.
        object.SetActive(true);
        object.SetActive(false);
        return *made;
    }
    Text& MakeText(SceneObject& parent, const std::string& name, const std::string& text) {
        auto* made = scene.CreateObject(name, &parent.GetTransform()).AddComponent<Text>();
        made->SetText(text);
        return *made;
    }
    Button& MakeButton(SceneObject& parent, const std::string& name) {
        SceneObject& object = scene.CreateObject(name, &parent.GetTransform());
        object.AddComponent<Image>();
        return *object.AddComponent<Button>();
    }

    // Looks at the fixture's own dialog, not at others a test makes with MakeDialog.
    bool Open() const { return dialog->Object().ActiveSelf(); }
    bool Shown(const Component* element) const { return element->Object().ActiveSelf(); }
    /// Records `what` with whether the dialog was open when the callback ran.
    Callback<> Record(const std::string& what) {
        // Copies the text but asks for the dialog's state only when the callback runs, so an entry
        // reads "ok closed" if the dialog was closed first.
        return Callback<>([this, what] { calls.push_back(what + (Open() ? " open" : " closed")); });
    }

    // Initialised before the constructor's body runs, which needs the canvas as the dialog's
    // parent.
    SceneObject& canvas = MakeCanvas();
    CautionScreen* dialog = nullptr;
    std::vector<std::string> calls;
};

// The first two texts and setNoButton go into Show; the rest is expected afterwards. An element
// that is not shown is expected to keep its earlier text.
struct ShowCase {
    const char* name;
    const char* head;
    const char* body;
    bool setNoButton;
    bool headShown, bodyShown;
    const char* headText;
    const char* bodyText;
};
class CautionDialogShow : public CautionDialog, public ::testing::WithParamInterface<ShowCase> {};

}  // namespace

TEST_P(CautionDialogShow, ShowsTheElementsItHasTextsForAndNoOnlyWhenAsked) {
    const ShowCase& c = GetParam();
    dialog->Show(c.head, c.body, {}, {}, c.setNoButton);

    EXPECT_TRUE(Open());
    EXPECT_EQ(Shown(dialog->head.Get()), c.headShown);
    EXPECT_EQ(Shown(dialog->body.Get()), c.bodyShown);
    EXPECT_EQ(dialog->head->GetText(), c.headText);
    EXPECT_EQ(dialog->body->GetText(), c.bodyText);
    EXPECT_EQ(Shown(dialog->noButton.Get()), c.setNoButton);
}

// HeadOnly, for example, replaces "earlier head" and hides the body, whose text stays "earlier
// body". In the last case nothing is replaced and the body is shown with the message it already
// had.
INSTANTIATE_TEST_SUITE_P(
    CautionScreen, CautionDialogShow,
    ::testing::Values(ShowCase{"HeadBodyAndNo", "Quit Sinkhole?", "Would you like to quit the game?", true, true, true,
                               "Quit Sinkhole?", "Would you like to quit the game?"},
                      ShowCase{"BodyOnly", "", "Sorry, Ad inventory is missing", false, false, true, "earlier head",
                               "Sorry, Ad inventory is missing"},
                      ShowCase{"HeadOnly", "New version available", "", false, true, false, "New version available",
                               "earlier body"},
                      ShowCase{"NoTextsTheTemplatesMessageStays", "", "", false, false, false, "earlier head",
                               "earlier body"}),
    Testing::CaseName());

// Closing first matters to callbacks that open the dialog again: closing afterwards would undo
// what they did.
TEST_F(CautionDialog, EachButtonClosesTheDialogBeforeItsCallbackRuns) {
    dialog->Show("Quit Sinkhole?", "Would you like to quit the game?", Record("ok"), Record("no"), true);
    dialog->okButton->OnClick().Invoke();
    EXPECT_FALSE(Open());

    dialog->Show("Quit Sinkhole?", "Would you like to quit the game?", Record("ok"), Record("no"), true);
    dialog->noButton->OnClick().Invoke();
    EXPECT_FALSE(Open());
    EXPECT_EQ(calls, (std::vector<std::string>{"ok closed", "no closed"}));
}

TEST_F(CautionDialog, AnOkCallbackThatOpensTheDialogAgainLeavesItOpen) {
    int presses = 0;
    // Declared before it is assigned, so that the lambda can capture it by reference and pass
    // itself on as the next Ok callback.
    std::function<void()> forceUpdate;
    forceUpdate = [&] {
        ++presses;
        dialog->Show("New version available", "Please, update app to new version", forceUpdate);
    };
    forceUpdate();
    dialog->okButton->OnClick().Invoke();
    dialog->OnClickOkButton();

    EXPECT_TRUE(Open());
    // One direct call, one press through the widget and one through the handler make three. Each
    // press finds the callback set again by the one before.
    EXPECT_EQ(presses, 3);
}

TEST_F(CautionDialog, TheShortFormsReplaceOnlyTheCallbacksTheyAreGiven) {
    dialog->Show("Quit Sinkhole?", "Would you like to quit the game?", Record("first ok"), Record("first no"), true);
    dialog->Object().SetActive(false);

    // Given only an Ok callback, this keeps the texts, the No button and the earlier No callback.
    dialog->Show(Record("second ok"));
    EXPECT_TRUE(Open());
    EXPECT_EQ(dialog->head->GetText(), "Quit Sinkhole?");
    EXPECT_TRUE(Shown(dialog->noButton.Get())) << "the No button stays as it was";
    dialog->OnClickOkButton();
    // This replaces the Ok callback, but No is pressed, so "first no" from the very first call
    // runs and "unused" never appears in the list.
    dialog->Show(Record("unused"));
    dialog->OnClickNoButton();

    dialog->Show(Record("third ok"), Record("third no"));
    dialog->OnClickNoButton();
    EXPECT_EQ(calls, (std::vector<std::string>{"second ok closed", "first no closed", "third no closed"}));
}

TEST_F(CautionDialog, AnAbsentCallbackClearsTheOneHeld) {
    dialog->Show("Head", "Body", Record("ok"), Record("no"), true);
    // Unlike the short forms, the form with texts replaces both callbacks even when they are left
    // out, so neither "ok" nor "no" may run after it.
    dialog->Show("Head", "Body");

    dialog->okButton->OnClick().Invoke();
    dialog->Show("Head", "Body", {}, {}, true);
    dialog->noButton->OnClick().Invoke();

    EXPECT_FALSE(Open());
    EXPECT_TRUE(calls.empty());
}

TEST_F(CautionDialog, WorksWithoutTheOptionalElements) {
    CautionScreen& bare = MakeDialog(false);
    int oks = 0;
    // Asks for a head, a body and a No button that this dialog lacks, and each must be skipped. A
    // plain counter is used since Record reports on the fixture's dialog, not on this one.
    bare.Show("Head", "Body", [&] { ++oks; }, {}, true);
    EXPECT_TRUE(bare.Object().ActiveSelf());

    bare.okButton->OnClick().Invoke();
    EXPECT_FALSE(bare.Object().ActiveSelf());
    EXPECT_EQ(oks, 1);
}

TEST_F(CautionDialog, SetAnchoredPositionXKeepsY) {
    RectTransform& rect = *dialog->okButton->GetComponent<RectTransform>();
    rect.SetAnchoredPosition(Vec2(12, -34));
    // Only x may change: (12, -34) becomes (-340, -34), so NoButtonX is -340.
    CautionScreen::SetAnchoredPositionX(rect, CautionScreen::NoButtonX);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-340, -34));
}
