/*
 * Checks how a BaseUI container turns a list of screen templates into child screens, finds them by
 * class, initialises, shows and hides them, and passes on the back key. Templates are built in
 * code and handed to a TestUI on a canvas, which creates its screens when its object becomes
 * active. The screens derive from CountingScreen, whose counters reveal which calls reached which
 * screen. Screens are addressed by their index in the container's list, which follows the order of
 * the templates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/BaseUI.h"
#include "tests/framework/ui/StandardUiFixture.h"

using namespace Engine;
using Quorvel::Standard::BaseScreen;
using Quorvel::Standard::BaseUI;

namespace {

// A screen that counts what the container asks of it.
class CountingScreen : public BaseScreen {
public:
    void Awake() override { ++awakened; }
    void Init() override {
        ++initialised;
        // Keeps the state at the moment of the call, as the container hides its screens afterwards
        // and the order could not be seen later.
        activeWhenInitialised = Object().ActiveSelf();
    }
    void Show() override {
        // This override replaces the base's Show without calling it, so it has to activate the
        // object itself.
        ++shown;
        Object().SetActive(true);
    }
    void OnClickBackButton() override { ++backKeys; }

    int awakened = 0;
    int initialised = 0;
    int shown = 0;
    int backKeys = 0;
    bool activeWhenInitialised = false;
};

class MenuScreen final : public CountingScreen {
public:
    // The name that lookups by class go by and that the container's error messages print.
    static constexpr std::string_view TypeName = "MenuScreen";
};

class ShopScreen final : public CountingScreen {
public:
    static constexpr std::string_view TypeName = "ShopScreen";
};

// Filed under its base's class name, as a subclass that names no class of its own would be.
class UnnamedMenuScreen final : public CountingScreen {
public:
    // Shares MenuScreen's name without being a MenuScreen, so a lookup finds an entry by name and
    // must then notice that the class differs.
    static constexpr std::string_view TypeName = MenuScreen::TypeName;
};

class TestUI final : public BaseUI {
public:
    static constexpr std::string_view TypeName = "TestUI";
};

class ScreenContainer : public Testing::StandardUiFixture {
protected:
    /// A template whose root, named `rootName`, carries a Screen (none for void),
    /// laid out off-centre and half scaled so that the stretch shows.
    template <typename Screen>
    TemplateRef MakeTemplate(const std::string& rootName, bool active = true) {
        auto made = std::make_shared<Template>(rootName);
        SceneObject& root = made->CreateObject(rootName);
        auto* rect = root.AddComponent<RectTransform>();
        // Each value differs from what the container should set: anchors 0 and 1, no size delta,
        // scale 1. A screen that was not stretched therefore fails the checks.
        rect->SetLayout(Vec2(0.5f), Vec2(0.5f), Vec2(40, -25), Vec2(200, 120), Vec2(0.5f));
        rect->SetLocalScale(Vec3(0.5f));
        // With void the root has a RectTransform but no screen, which the container has to refuse.
        if constexpr (!std::is_void_v<Screen>) root.AddComponent<Screen>();
        root.SetActive(active);
        return made;
    }

    /// A container on a canvas, created with `templates`.
    TestUI& MakeContainer(std::vector<TemplateRef> templates) {
        SceneObject& host = MakeCanvas("UI");
        // Adding the component to an inactive object puts off its Awake until the templates are
        // set. Activating the host then creates the screens, so they exist when this returns.
        host.SetActive(false);
        auto* ui = host.AddComponent<TestUI>();
        ui->screenTemplates = std::move(templates);
        host.SetActive(true);
        return *ui;
    }

    // Both steps throw when misused: at() on an index out of range, the cast on a screen that is
    // not a CountingScreen.
    static CountingScreen& At(const BaseUI& ui, std::size_t index) {
        return dynamic_cast<CountingScreen&>(*ui.Screens().at(index).Get());
    }
};

}  // namespace

TEST_F(ScreenContainer, CreatesEachScreenUnderItselfStretchedActiveAndNamedAfterItsTemplate) {
    // One template is inactive and the other's name ends in two clone suffixes, so the loop below
    // covers activation and the removal of repeated suffixes.
    TestUI& ui = MakeContainer({MakeTemplate<MenuScreen>("Menu", false), MakeTemplate<ShopScreen>("Shop(Clone)(Clone)")});

    ASSERT_EQ(ui.Screens().size(), 2u);
    EXPECT_EQ(ui.Canvas(), ui.GetComponent<Canvas>());
    const char* const names[] = {"Menu", "Shop"};
    for (std::size_t i = 0; i < 2; ++i) {
        CountingScreen& screen = At(ui, i);
        SceneObject& object = screen.Object();
        EXPECT_EQ(object.Name(), names[i]);
        EXPECT_EQ(object.GetTransform().Parent(), &ui.GetTransform());
        EXPECT_TRUE(object.ActiveSelf()) << names[i] << ": left active, its template's state whatever it was";
        EXPECT_EQ(screen.awakened, 1) << names[i] << ": its creation ran with the container's";
        const RectTransform& rect = *object.GetComponent<RectTransform>();
        EXPECT_EQ(rect.AnchorMin(), Vec2(0.0f));
        EXPECT_EQ(rect.AnchorMax(), Vec2(1.0f));
        EXPECT_EQ(rect.SizeDelta(), Vec2(0.0f));
        EXPECT_EQ(rect.LocalScale(), Vec3(1.0f));
    }
}

TEST_F(ScreenContainer, TheLaterOfTwoScreensOfAClassIsFoundAndAllAreInitialisedThenHidden) {
    TestUI& ui = MakeContainer(
        {MakeTemplate<MenuScreen>("Menu"), MakeTemplate<ShopScreen>("Shop"), MakeTemplate<MenuScreen>("SecondMenu")});
    ASSERT_EQ(ui.Screens().size(), 3u);

    // Screens 0 and 2 are both MenuScreens. The list keeps both, but the lookup by class gives the
    // later one.
    EXPECT_EQ(ui.GetScreen<MenuScreen>(), ui.Screens()[2].Get());
    EXPECT_EQ(ui.GetScreen<ShopScreen>(), ui.Screens()[1].Get());

    ui.Init();
    for (std::size_t i = 0; i < 3; ++i) {
        const CountingScreen& screen = At(ui, i);
        EXPECT_EQ(screen.initialised, 1) << i;
        EXPECT_TRUE(screen.activeWhenInitialised) << i << ": initialised before it is hidden";
        EXPECT_FALSE(screen.Object().ActiveSelf()) << i;
    }

    // Showing goes by the same lookup, so only screen 2 is shown while screen 0 stays hidden.
    ui.ShowScreen<MenuScreen>();
    EXPECT_EQ(At(ui, 2).shown, 1);
    EXPECT_EQ(At(ui, 0).shown, 0);
    EXPECT_TRUE(At(ui, 2).Object().ActiveSelf());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ScreenContainer, TheBackKeyReachesOnlyTheTopmostScreenActiveInTheHierarchy) {
    TestUI& ui = MakeContainer(
        {MakeTemplate<MenuScreen>("Bottom"), MakeTemplate<ShopScreen>("Middle"), MakeTemplate<MenuScreen>("Top")});
    CountingScreen& bottom = At(ui, 0);
    CountingScreen& middle = At(ui, 1);
    CountingScreen& top = At(ui, 2);
    // Captures the screens by reference, so each call reads the current counts, in the order
    // bottom, middle, top. The counts add up through the test.
    const auto counts = [&] { return std::vector<int>{bottom.backKeys, middle.backKeys, top.backKeys}; };

    ui.OnClickBackButton();
    EXPECT_EQ(counts(), (std::vector<int>{0, 0, 1})) << "all active: the last one";

    top.Object().SetActive(false);
    ui.OnClickBackButton();
    EXPECT_EQ(counts(), (std::vector<int>{0, 1, 1})) << "the top one hidden: the one below";

    // Moving the middle screen under an inactive holder leaves its own flag set but makes it
    // inactive in the hierarchy. With the top one hidden, the key falls through to the bottom
    // screen, whose count goes from 0 to 1.
    SceneObject& closedHolder = scene.CreateObject("ClosedHolder", &ui.GetTransform());
    closedHolder.SetActive(false);
    middle.GetTransform().SetParent(&closedHolder.GetTransform());
    ui.OnClickBackButton();
    EXPECT_TRUE(middle.Object().ActiveSelf());
    EXPECT_EQ(counts(), (std::vector<int>{1, 1, 1})) << "active itself under an inactive parent: skipped";

    bottom.Object().SetActive(false);
    ui.OnClickBackButton();
    EXPECT_EQ(counts(), (std::vector<int>{1, 1, 1})) << "none active: nothing";
}

TEST_F(ScreenContainer, AnEmptyTemplateListGivesAContainerWhoseOperationsDoNothing) {
    TestUI& ui = MakeContainer({});
    // Counted after the container exists, so a difference at the end could only come from the
    // operations.
    const std::size_t objects = scene.ObjectCount();

    ui.Init();
    ui.SetScreensActive(true);
    ui.OnClickBackButton();

    EXPECT_TRUE(ui.Screens().empty());
    EXPECT_EQ(scene.ObjectCount(), objects);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ScreenContainer, AskingForAClassItDoesNotHoldGivesNothingAndAnError) {
    TestUI& ui = MakeContainer({MakeTemplate<MenuScreen>("Menu")});

    EXPECT_EQ(ui.GetScreen<ShopScreen>(), nullptr);
    // The count includes earlier messages: the lookup logs the first and ShowScreen, which fails
    // the same way, the second.
    EXPECT_EQ(log.Count(LogLevel::Error, "has no ShopScreen screen"), 1);
    ui.ShowScreen<ShopScreen>();
    EXPECT_EQ(log.Count(LogLevel::Error, "has no ShopScreen screen"), 2);

    // The name matches the Menu screen, so the error is a different one: it names the class found
    // instead of saying that there is none.
    EXPECT_EQ(ui.GetScreen<UnnamedMenuScreen>(), nullptr) << "filed under its name, but of another class";
    EXPECT_EQ(log.Count(LogLevel::Error, "is a MenuScreen, not the class asked for"), 1);
    EXPECT_EQ(At(ui, 0).shown, 0);
}

TEST_F(ScreenContainer, TemplatesThatCannotGiveAScreenAreLeftOutWithAnErrorNamingThem) {
    // It has a name but no object was created in it, so it has no root to copy.
    auto rootless = std::make_shared<Template>("Rootless");
    // The entries at 1, 2 and 3 each fail in their own way. The errors give the index in this
    // list, while the screens close up: Shop is template 4 but screen 1.
    TestUI& ui = MakeContainer({MakeTemplate<MenuScreen>("Menu"), MakeTemplate<void>("Plain"), nullptr, rootless,
                                MakeTemplate<ShopScreen>("Shop")});

    ASSERT_EQ(ui.Screens().size(), 2u);
    EXPECT_EQ(ui.Screens()[0]->Object().Name(), "Menu");
    EXPECT_EQ(ui.Screens()[1]->Object().Name(), "Shop");
    EXPECT_EQ(ui.GetTransform().Find("Plain"), nullptr) << "nothing is copied for it";
    EXPECT_EQ(log.Count(LogLevel::Error, "screenTemplates[1] 'Plain' has no BaseScreen component at its root"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "screenTemplates[2] is empty"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "screenTemplates[3] 'Rootless' has no object"), 1);

    // The list holds no gaps for the refused templates, so walking over it must work as usual.
    ui.Init();
    ui.OnClickBackButton();
    EXPECT_EQ(At(ui, 1).initialised, 1);
}
