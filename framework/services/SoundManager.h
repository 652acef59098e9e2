#pragma once
// The framework's sound: short sounds (one-shots) through the context's sound
// pool and one looped sound through its loop channel (platform/media), one
// file per SoundType from the streaming assets' "Sounds" folder, matched by
// name. All operations are static and act on the active context's instance;
// with none they do nothing (logged once; RestoreSoundState quietly).
//
// Silence until the logo splash ends: from its creation the manager is muted
// and every play does nothing until RestoreSoundState(), which the
// application manager calls when the splash ends. So that a scene without that
// manager (the gallery, tests) is not left silent, the sound manager also
// waits for the context's StartupSplash itself from its first frame (when
// every object of its scene exists): it ends the mute when the splash ends, or
// at once on that first frame when no splash is up. After that, Mute follows
// the saved "SoundState" live, so the settings toggle works at once; the
// manager never writes it.
//
// Music is a path of its own beside the sounds: one looped MusicType at a
// time on the audio's music player, under the effects (musicVolumeScale),
// crossfading when it changes. Unlike a loop it follows the sound setting
// live: it fades out while Mute is true and comes back when it ends, so the
// music asked for during the logo splash starts when the splash is over.
//
// Delays and the timed stop of a loop run in real time (a paused game does not
// hold them), each in a routine variable of its own that a new request
// restarts. StopLoop() does not cancel an armed timed stop: that later stops
// whatever loop plays then, as the maker's titles expect.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "framework/services/MusicType.h"
#include "framework/services/SoundType.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Routine.h"
#include "platform/core/SingletonComponent.h"
#include "platform/media/SoundBank.h"
#include "platform/media/StreamId.h"

namespace Quorvel::Standard {

class SoundManager final : public Engine::SingletonComponent<SoundManager> {
public:
    static constexpr std::string_view TypeName = "SoundManager";
    /// Volume of a one-shot unless the call gives another.
    static constexpr float defaultVolumeScale = 0.5f;
    /// Volume of the music: well under the effects, which it must not cover.
    static constexpr float musicVolumeScale = 0.18f;

    /// Takes the instance's place, finds the children "OneShotAudio" and
    /// "LoopAudio" and the sound files, reads "SoundState", begins the logo
    /// mute and makes Mute the device's mute of vibration.
    void Awake() override;
    /// Waits for the splash, opens the audio and loads the files found.
    void Start() override;
    /// Starts or fades out the music as the sound setting comes and goes.
    void Update() override;

    /// Plays `type` once at `volumeScale` (0..1). Earlier one-shots play on;
    /// only the latest is remembered (OneShotSoundId). Nothing when muted.
    static void PlayOneShot(SoundType type, float volumeScale = defaultVolumeScale);
    /// Loops `type` from its start, replacing a playing loop; with `time` != 0
    /// it is stopped (StopLoop) after `time` real seconds. Nothing when muted.
    static void PlayLoop(float time, SoundType type);
    /// PlayLoop(loopTime, type) after `delayTime` real seconds; the mute is
    /// checked then. A second request within the delay replaces the first.
    static void PlayLoop(float delayTime, float loopTime, SoundType type);
    /// PlayOneShot(type) after `delay` real seconds; the mute is checked then.
    /// A second request within the delay replaces the first.
    static void DelayPlayOneShot(float delay, SoundType type);
    /// Cancels a delayed loop start and stops the loop.
    static void StopLoop();
    /// Cancels a delayed one-shot and stops the latest one-shot.
    static void StopOneShot();
    /// StopLoop() then StopOneShot().
    static void Stop();
    /// Makes `type` the music: looped from now on, crossfading from the music
    /// before, whenever the sound is on (Mute false); asked for again it plays on.
    static void PlayMusic(MusicType type);
    /// Fades the music out; none plays until the next PlayMusic.
    static void StopMusic();

    /// The latest one-shot's volume (0..1).
    static void SetVolumeOneShot(float volume);
    /// The loop's volume (0..1), kept for later loops.
    static void SetVolumeLoop(float volume);

    /// True during the logo mute, then while the saved "SoundState" is off.
    /// With no instance, only the saved setting counts.
    [[nodiscard]] static bool Mute();
    /// Ends the logo mute: from now on Mute follows "SoundState". Quietly
    /// nothing with no instance (the application manager calls it in every scene).
    static void RestoreSoundState();

    [[nodiscard]] Engine::SceneObject* OneShotAudioSource() const { return oneShotAudioSource.Get(); }
    [[nodiscard]] Engine::SceneObject* LoopAudioSource() const { return loopAudioSource.Get(); }
    /// The clip loaded for `type`, NoClip for a type without a file or out of range.
    [[nodiscard]] Engine::SoundClipId FileId(SoundType type) const;
    /// The clip loaded for the music `type`, NoClip for one without a file or out of range.
    [[nodiscard]] Engine::SoundClipId MusicFileId(MusicType type) const;
    /// The music asked for by PlayMusic (whether or not the sound is on now), or none.
    [[nodiscard]] std::optional<MusicType> Music() const { return music; }
    [[nodiscard]] Engine::StreamId OneShotSoundId() const { return oneShotSoundId; }
    /// "SoundState" as it was saved when the manager was created.
    [[nodiscard]] bool InitSoundState() const { return initSoundState; }

private:
    /// False (and logged) for a value outside the sounds, Count among them.
    static bool IsSound(SoundType type, std::string_view operation);

    void PlayOneShotNow(SoundType type, float volumeScale);
    void PlayLoopNow(float time, SoundType type);
    void StopLoopNow();
    void StopOneShotNow();
    /// Hands the music player the music asked for, or silence while muted.
    void FollowMusic();
    /// Ends the logo mute when the splash ends, or now with none up.
    void WaitForSplash();
    void EndLogoMute();

    Engine::Routine DelayStopLoopRoutine(float time);
    Engine::Routine DelayPlayLoopRoutine(float delayTime, float loopTime, SoundType type);
    Engine::Routine DelayPlayOneShotRoutine(float delay, SoundType type);

    Engine::Ref<Engine::SceneObject> oneShotAudioSource;
    Engine::Ref<Engine::SceneObject> loopAudioSource;
    /// "Sounds/<file>" relative to the streaming assets, by SoundType; empty for a missing file.
    std::array<std::string, SoundTypeCount> audioClipsPaths;
    /// The loaded clips, by SoundType: the pool's files and the loop's clips alike.
    std::array<Engine::SoundClipId, SoundTypeCount> fileIDs;
    /// "Sounds/<file>" of each MusicType, and their loaded clips.
    std::array<std::string, MusicTypeCount> musicPaths;
    std::array<Engine::SoundClipId, MusicTypeCount> musicIDs;
    std::optional<MusicType> music;
    /// The clip last handed to the music player; NoClip for silence.
    Engine::SoundClipId musicPlaying = Engine::NoClip;
    Engine::StreamId oneShotSoundId;
    bool initSoundState = true;
    bool logoMute = true;

    Engine::RoutineHandle delayStopLoopRoutine;
    Engine::RoutineHandle delayPlayOneShotRoutine;
    Engine::RoutineHandle delayPlayLoopRoutine;
};

}  // namespace Quorvel::Standard
