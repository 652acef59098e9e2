#pragma once
// The real game content in a running session with a fresh store, stepped at a
// fixed 1/60 s and played through the pointer as a person plays it. Set-up
// ends on the title screen.

#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "game/flow/MainScene.h"
#include "game/player/PlayerCtrl.h"
#include "game/session/GameSession.h"
#include "tests/common/StoreFixture.h"

namespace Testing {

class SessionFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    void SetUp() override { Restart(); }

    /// Starts the game afresh, with a new store, and waits for the title.
    void Restart();

    /// Runs frames until `done` holds, at most `maxFrames`; returns whether it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);
    void Frames(int count);

    /// Presses and releases, one frame each, at the centre of a UI element.
    void Click(const Engine::SceneObject& element);
    /// Presses Start on the title and waits until the player can shoot.
    void StartPlaying();
    /// Presses on the ground point `aim`, holds for `frames` frames, releases.
    void Shoot(const Engine::Vec3& aim, int frames);

    Game::PlayerCtrl& Player();

private:
    // Made before the session and gone after it.
    std::optional<TempStore> store;

protected:
    std::unique_ptr<Game::GameSession> session;
    Game::MainScene* conductor = nullptr;
};

}  // namespace Testing
