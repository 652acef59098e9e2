/*
 * Checks that the sounds page plays the sound of the button clicked and that its setting button
 * mutes and unmutes at once. The fixture starts the gallery with SDL's dummy audio driver chosen
 * through the environment. The test clicks buttons by path, then compares the clip of the latest
 * one-shot with the clip the sound manager holds for that type, and reads the page's state text
 * and the stored setting alongside.
 */
#include "app/gallery/SoundPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/gallery/GalleryStart.h"
#include "framework/services/SoundManager.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceSlot.h"
#include "platform/media/Audio.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "tests/common/StoreFixture.h"

namespace Gallery {
namespace {

using Quorvel::Standard::SoundManager;
using Quorvel::Standard::SoundType;

/// The gallery of the shipped content opened at the sounds page, on SDL's dummy audio driver.
class SoundsPage : public ::testing::Test {
protected:
    // The driver has to be named before the session starts, because SDL reads the variable when it
    // opens its audio.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        Game::SessionSettings settings;
        settings.contentDir = SINKHOLE_CONTENT_DIR;
        settings.store = store.get();
        auto started = StartGallery(settings, "FrameworkSounds");
        ASSERT_TRUE(started) << started.ErrorText();
        session = std::move(started.Value());
        session->Step();
    }
    void TearDown() override {
        // The session goes first, so that its audio is shut down while the variable still names
        // the dummy driver.
        session.reset();
        ::unsetenv("SDL_AUDIODRIVER");
    }

    Engine::SceneObject& Find(const std::string& path) {
        Engine::Transform* found = session->GetScene().Find("UI")->GetTransform().Find("Page/FrameworkSounds/" + path);
        if (!found) throw std::runtime_error("no object " + path + " on the page");
        return found->Object();
    }
    std::string State() { return Find("State").GetComponent<Engine::Text>()->GetText(); }

    /// Presses and releases the pointer over the centre of the element, a frame each.
    void Click(const std::string& path) {
        // The sum of the four corners, a quarter of each, is the element's centre.
        Engine::Vec2 centre(0.0f);
        for (const Engine::Vec3& c : Find(path).GetComponent<Engine::RectTransform>()->WorldCorners()) {
            centre += Engine::Vec2(c.x, c.y) * 0.25f;
        }
        session->GetInput().QueuePointerDown(centre);
        session->Step();
        session->GetInput().QueuePointerUp(centre);
        session->Step();
    }

    /// The clip of the latest one-shot while it plays.
    Engine::SoundClipId Playing() {
        // The manager knows only the id of its latest one-shot; the audio pool tells which clip
        // that id is playing. Without a manager the answer is NoClip.
        Engine::EngineContext& context = session->GetScene().Context();
        const SoundManager* manager = Engine::ServiceSlot<SoundManager>::Get(context);
        return manager ? Engine::Audio::For(context)->Pool().ClipOf(manager->OneShotSoundId()) : Engine::NoClip;
    }
    // Gives the clip the manager would play for the type, to be held against Playing().
    Engine::SoundClipId ClipOf(SoundType type) {
        return Engine::ServiceSlot<SoundManager>::Get(session->GetScene().Context())->FileId(type);
    }

    Engine::LogCapture log;
    Testing::TempStore store;
    std::unique_ptr<Game::GameSession> session;
};

}  // namespace

TEST_F(SoundsPage, EachButtonPlaysItsSoundAndTheSettingButtonMutesAtOnce) {
    // The fixture stores no sound setting, so this also checks that sound is on by default.
    EXPECT_NE(State().find("Sound: on"), std::string::npos) << State();
    Click("Ring");
    EXPECT_EQ(Playing(), ClipOf(SoundType::Ring));
    Click("Wall");
    EXPECT_EQ(Playing(), ClipOf(SoundType::Wall));
    EXPECT_NE(State().find("Last played: Wall"), std::string::npos) << State();

    Click("Setting");
    // The choice must reach the store with the click itself, as 0 for off and 1 for on.
    EXPECT_EQ(store.Store().TryGetInt("SoundState"), 0);
    EXPECT_NE(State().find("muted (the setting is off)"), std::string::npos) << State();
    Click("Button");
    // While muted, a click is still recorded as the last one played, marked as muted, yet its clip
    // must not be the one sounding.
    EXPECT_NE(State().find("Last played: Button (muted)"), std::string::npos) << State();
    EXPECT_NE(Playing(), ClipOf(SoundType::Button));

    Click("Setting");
    EXPECT_EQ(store.Store().TryGetInt("SoundState"), 1);
    // The same button is clicked again after unmuting, so the only difference from the silent
    // click is the setting.
    Click("Button");
    EXPECT_EQ(Playing(), ClipOf(SoundType::Button));
}

}  // namespace Gallery
