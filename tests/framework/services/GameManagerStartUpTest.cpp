// The application manager in the layout the game scene ships: the deployment
// settings and the sound manager first, then the manager with the shipped
// overlay (and so the real logo splash) as its child, loaded as a scene. The
// manager awakes before its children, and still waits for the splash; it is
// kept when the next scene is loaded.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/services/GameManager.h"
#include "framework/services/SaveDataManager.h"
#include "framework/services/SoundManager.h"
#include "framework/ui/LogoScreen.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Template.h"
#include "tests/framework/ui/OverlayFixture.h"

using namespace Engine;
using namespace Quorvel::Standard;

namespace {

class ManagerStartUp : public Testing::OverlayFixture {
protected:
    void SetUp() override {
        scene.LoadScene(GameScene());
        manager = GameManager::Instance();
        ASSERT_NE(manager, nullptr);
        manager->EndLogoScreenAction = Callback<>([this] { ++logoEnds; });
    }

    // The scene outlives this class's members: a splash that ends while the
    // scene is torn down must not reach this fixture's counter.
    void TearDown() override {
        if (GameManager* kept = GameManager::Instance()) kept->EndLogoScreenAction = Callback<>();
    }

    /// The shipped template `name`'s object.
    const SceneObject& Shipped(const std::string& name) {
        Result<TemplateRef> loaded = library.Get(name);
        if (!loaded) throw std::runtime_error("the template " + name + " does not load: " + loaded.ErrorText());
        return *loaded.Value()->Root();
    }

    /// The framework's roots of the game scene, in its order.
    TemplateRef GameScene() {
        auto game = std::make_shared<Template>("Game");
        game->CopyObject(Shipped("Deployment"));
        game->CopyObject(Shipped("SoundManager"));
        SceneObject& root = game->CreateObject("GameManager");
        root.AddComponent<GameManager>();
        game->CopyObject(Shipped("CommonUI"), &root);
        return game;
    }

    /// Frames of 1/60 s covering `seconds`, from the first frame on.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f)); }

    GameManager* manager = nullptr;
    int logoEnds = 0;
};

TEST_F(ManagerStartUp, TheSplashHoldsTheSoundAndTheEndActionUntilItHides) {
    ASSERT_TRUE(SaveDataManager::SoundState());
    Seconds(1.5f);
    ASSERT_TRUE(LogoScreen::Active());
    EXPECT_TRUE(SoundManager::Mute()) << "the splash mutes sound and vibration";
    EXPECT_EQ(logoEnds, 0);

    int endsWhileShown = 0;
    for (int frame = 0; frame < 60 && LogoScreen::Active(); ++frame) {
        endsWhileShown = logoEnds;
        Frame();
    }
    EXPECT_EQ(endsWhileShown, 0);
    ASSERT_FALSE(LogoScreen::Active()) << "the splash hides 2 s after its first frame";
    EXPECT_EQ(logoEnds, 1) << "the end action runs in the frame the splash hides";
    EXPECT_FALSE(SoundManager::Mute());

    int lateEnds = 0;
    manager->EndLogoScreenAction = Callback<>([&lateEnds] { ++lateEnds; });
    Seconds(3.0f);
    EXPECT_EQ(logoEnds, 1);
    EXPECT_EQ(lateEnds, 0) << "an end action installed after the splash never runs";
}

TEST_F(ManagerStartUp, TheManagerSurvivesASceneLoadAndTheNextScenesCopyStandsDown) {
    Frame();
    const Ref<GameManager> first(manager);
    GameManager::SetPlaying(true);
    scene.LoadScene(GameScene());
    Frame();
    ASSERT_NE(first.Get(), nullptr) << "the manager is not destroyed by the load";
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_TRUE(manager->Object().ActiveInHierarchy());
    EXPECT_TRUE(GameManager::Playing()) << "the run-wide flags keep their values";
    int managers = 0;
    for (SceneObject* root : scene.Roots()) {
        if (root->Name() != "GameManager") continue;
        ++managers;
        EXPECT_EQ(root->ActiveSelf(), root == &manager->Object());
    }
    EXPECT_EQ(managers, 2);

    scene.UnloadScene();
    EXPECT_NE(first.Get(), nullptr);
    EXPECT_EQ(GameManager::Instance(), manager) << "kept when no scene follows";
}

}  // namespace
