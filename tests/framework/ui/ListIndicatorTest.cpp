// Page dots: made once from a template or taken as prepared, the current dot
// in its colour, and steps that stop at either end; indices outside the dots
// are ignored.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/ListIndicator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "tests/common/CaseName.h"
#include "tests/framework/ui/StandardUiFixture.h"

using namespace Engine;
using Quorvel::Standard::ListIndicator;

namespace {

// Three different colours, so that a dot nobody has coloured yet, still in the template's grey,
// can be told from a deselected one.
const Color Selected(1.0f, 0.0f, 0.0f, 1.0f);
const Color Deselected(0.0f, 0.0f, 1.0f, 1.0f);
const Color Unset(0.5f, 0.5f, 0.5f, 1.0f);

class PageDots : public Testing::StandardUiFixture {
protected:
    /// An indicator whose template dot is its first child; `prepared` adds that many
    /// dots of its own (the last one inactive) and sets UsePrepared before its creation step.
    ListIndicator& MakeIndicator(int prepared = 0) {
        // The object is inactive while the component is added and its fields are set. The creation
        // step waits for SetActive(true) at the end and so sees UsePrepared and the dots already
        // in place.
        SceneObject& object = scene.CreateObject("Dots", &canvas.GetTransform());
        object.SetActive(false);
        auto* indicator = object.AddComponent<ListIndicator>();
        indicator->selectedColor = Selected;
        indicator->deselectedColor = Deselected;
        SceneObject& dot = scene.CreateObject("Dot", &object.GetTransform());
        // A placement away from the origin shows whether the copies take over the template's
        // position or fall back to a default.
        dot.AddComponent<RectTransform>()->SetAnchoredPosition(Vec2(10.0f, 4.0f));
        dot.AddComponent<Image>()->SetColor(Unset);
        indicator->IndicatorObject = &dot;
        if (prepared > 0) {
            indicator->UsePrepared = true;
            // Prepared dots are picked by being active, so the template is hidden to keep it from
            // being counted as one of them.
            dot.SetActive(false);
            // Runs one past the count on purpose: for 3 it makes Prepared0 to Prepared3 and turns
            // Prepared3 off, leaving three active dots and one that must be skipped.
            for (int i = 0; i <= prepared; ++i) {
                SceneObject& own = scene.CreateObject("Prepared" + std::to_string(i), &object.GetTransform());
                own.AddComponent<Image>();
                if (i == prepared) own.SetActive(false);
            }
        }
        object.SetActive(true);
        return *indicator;
    }

    /// 'S' for a dot in the selected colour, '.' deselected, '?' anything else.
    static std::string Colours(const ListIndicator& indicator) {
        // One character per dot in list order, so four dots with the third selected read "..S.".
        std::string shown;
        for (const Ref<Image>& dot : indicator.indicatorImages) {
            const Color& c = dot->GetColor();
            shown += c == Selected ? 'S' : c == Deselected ? '.' : '?';
        }
        return shown;
    }

    SceneObject& canvas = MakeCanvas();
};

TEST_F(PageDots, InitMakesTheDotsOnceFromTheTemplateWithNoneSelected) {
    ListIndicator& dots = MakeIndicator();
    dots.Init(5);
    // The repeated call must find the dots already made and add nothing.
    dots.Init(5);
    ASSERT_EQ(dots.indicatorImages.size(), 5u);
    EXPECT_EQ(dots.listNum, 5);
    EXPECT_EQ(dots.Object().GetTransform().ChildCount(), 6) << "the template and five dots, not ten";
    EXPECT_FALSE(dots.IndicatorObject->ActiveSelf());
    for (const Ref<Image>& dot : dots.indicatorImages) {
        ASSERT_TRUE(dot);
        EXPECT_TRUE(dot->Object().ActiveSelf());
        EXPECT_EQ(dot->GetTransform().Parent(), &dots.GetTransform());
        EXPECT_EQ(dot->GetRectTransform()->AnchoredPosition(), Vec2(10.0f, 4.0f)) << "each keeps the template's placement";
    }
    // Init leaves the template's colour on the copies; they are coloured only once Show is called.
    EXPECT_EQ(Colours(dots), "?????");
}

TEST_F(PageDots, ShowColoursTheCurrentDotAndIgnoresIndicesOutsideTheDots) {
    ListIndicator& dots = MakeIndicator();
    dots.Init(4);
    dots.Show(2);
    EXPECT_EQ(dots.selectedIndex, 2);
    EXPECT_EQ(Colours(dots), "..S.");
    // One below the first dot, the first index past the last of four, and one far beyond. Each is
    // refused with a warning, hence three in the log, and the earlier selection stays.
    for (const int outside : {-1, 4, 100}) {
        dots.Show(outside);
        EXPECT_EQ(dots.selectedIndex, 2) << outside;
        EXPECT_EQ(Colours(dots), "..S.") << outside;
    }
    EXPECT_EQ(log.Count(LogLevel::Warning, "no dot"), 3);
}

// From dot `from` of four, a step `right` or left leaves the index at `index`, showing `shown`.
struct MoveCase {
    const char* name;
    int from;
    bool right;
    int index;
    const char* shown;
};
class PageDotsMove : public PageDots, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PageDotsMove, StepsAndStopsAtTheEndsWithoutRedrawing) {
    ListIndicator& dots = MakeIndicator();
    dots.Init(4);
    dots.Show(GetParam().from);
    // Drops whatever the setup logged, so the check at the end sees only what Move itself wrote.
    log.Clear();
    dots.Move(GetParam().right);
    EXPECT_EQ(dots.selectedIndex, GetParam().index);
    EXPECT_EQ(Colours(dots), GetParam().shown);
    // The text after << is evaluated only when the expectation fails, so front() is reached only
    // when there is a line to read.
    EXPECT_TRUE(log.Lines().empty()) << "a step never asks for a dot outside the list: " << log.Lines().front().message;
}

INSTANTIATE_TEST_SUITE_P(Steps, PageDotsMove,
                         ::testing::Values(MoveCase{"Right", 1, true, 2, "..S."}, MoveCase{"Left", 1, false, 0, "S..."},
                                           MoveCase{"RightOnTheLast", 3, true, 3, "...S"},
                                           MoveCase{"LeftOnTheFirst", 0, false, 0, "S..."}),
                         Testing::CaseName());

TEST_F(PageDots, WithoutDotsMoveChangesNothing) {
    ListIndicator& dots = MakeIndicator();
    // Before Init there is no dot to step to, and after Init(0) the list is still empty. In both
    // states the index has to stay at 0 rather than run ahead of the list.
    dots.Move(true);
    dots.Move(false);
    EXPECT_EQ(dots.selectedIndex, 0);
    dots.Init(0);
    dots.Move(true);
    EXPECT_EQ(dots.selectedIndex, 0);
    EXPECT_TRUE(dots.indicatorImages.empty());
}

TEST_F(PageDots, PreparedDotsAreTheActiveImagesInOrderAndInitMakesNone) {
    ListIndicator& dots = MakeIndicator(3);
    ASSERT_EQ(dots.listNum, 3);
    ASSERT_EQ(dots.indicatorImages.size(), 3u);
    // The names prove both the order and the choice: Prepared0 to Prepared2 are taken, while the
    // inactive Prepared3 and the hidden template are not.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dots.indicatorImages[static_cast<std::size_t>(i)]->Object().Name(), "Prepared" + std::to_string(i));
    }
    // With prepared dots the requested count is ignored, so asking for five still leaves three.
    dots.Init(5);
    EXPECT_EQ(dots.indicatorImages.size(), 3u);
    dots.Show(1);
    EXPECT_EQ(Colours(dots), ".S.");
}

TEST_F(PageDots, InitWithoutATemplateSaysSoAndMakesNothing) {
    ListIndicator& dots = MakeIndicator();
    // Cleared after the creation step, so it is Init that meets the missing template. It must
    // report this once and return with the list empty.
    dots.IndicatorObject = nullptr;
    dots.Init(3);
    EXPECT_TRUE(dots.indicatorImages.empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "no IndicatorObject"), 1);
}

}  // namespace
