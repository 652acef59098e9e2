/*
 * Plays one-shot sounds, a loop and the music through the engine's Audio, and holds them silent
 * while the logo mute lasts or the saved sound setting is off. The static calls pass through Run
 * to the scene's instance, whose "Now" methods do the work, either at once or from a delayed
 * routine. Awake finds the files and Start loads them into clip ids, so until Start no type has a
 * clip. Music works differently from the sounds: the wanted piece is remembered, and FollowMusic
 * brings the player in line with it.
 */
#include "framework/services/SoundManager.h"

#include <functional>

#include "framework/services/DeviceManager.h"
#include "framework/services/SaveDataManager.h"
#include "framework/services/SoundFiles.h"
#include "framework/services/StartupSplash.h"
#include "framework/util/BehaviourExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceSlot.h"
#include "platform/core/Transform.h"
#include "platform/media/Audio.h"
#include "platform/media/StreamingAssets.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// Where the sound files are, under the streaming assets.
constexpr std::string_view SoundsFolder = "Sounds";

// Several callers capture their arguments by reference, so the action must run within this call
// and must not be kept for later.
void Run(std::string_view operation, const std::function<void(SoundManager&)>& action) {
    ServiceSlot<SoundManager>::Call(operation, action);
}

}  // namespace

void SoundManager::Awake() {
    SingletonComponent::Awake();
    // An instance that did not get the place stops here, before it could replace the mute source
    // that the real one has set.
    if (Instance() != this) return;
    oneShotAudioSource = nullptr;
    loopAudioSource = nullptr;
    if (Transform* child = Object().GetTransform().Find("OneShotAudio")) oneShotAudioSource = &child->Object();
    else Log::Warning("SoundManager on '", Object().Path(), "' has no child \"OneShotAudio\"");
    if (Transform* child = Object().GetTransform().Find("LoopAudio")) loopAudioSource = &child->Object();
    else Log::Warning("SoundManager on '", Object().Path(), "' has no child \"LoopAudio\"");

    // The paths are kept relative to the streaming assets, as "Sounds/" and the file name, and
    // Start puts the root in front. An empty string marks a type without a file, which Start
    // passes over.
    const SoundFiles files = SoundFiles::In(StreamingAssets::Folder() / SoundsFolder);
    for (const std::string& problem : files.problems) Log::Warning("SoundManager: ", problem);
    for (std::size_t i = 0; i < SoundTypeCount; ++i)
        audioClipsPaths[i] = files.paths[i].empty() ? std::string()
                                                    : std::string(SoundsFolder) + "/" + files.paths[i].filename().string();
    fileIDs.fill(NoClip);
    for (std::size_t i = 0; i < MusicTypeCount; ++i)
        musicPaths[i] = files.music[i].empty() ? std::string()
                                               : std::string(SoundsFolder) + "/" + files.music[i].filename().string();
    musicIDs.fill(NoClip);

    initSoundState = SaveDataManager::SoundState();
    // Set before Start looks for a splash, so nothing sounds in between; WaitForSplash decides
    // when it ends.
    logoMute = true;
    // The sound's mute silences vibration too.
    DeviceManager::SetMuteSource(Callback<bool&>([](bool& muted) { muted = Mute(); }, Token()));
}

void SoundManager::Start() {
    // Comes before the check for audio, so the logo mute ends even without it; vibration hangs on
    // the same mute.
    WaitForSplash();
    Audio* audio = Audio::For(Context());
    if (!audio) return;
    const std::filesystem::path root = StreamingAssets::Folder();
    for (std::size_t i = 0; i < SoundTypeCount; ++i) {
        if (audioClipsPaths[i].empty()) continue;
        Result<SoundClipId> loaded = audio->Bank().Load(root / audioClipsPaths[i]);
        // A clip that fails to load keeps NoClip, and the remaining ones are still loaded.
        if (loaded) fileIDs[i] = loaded.Value();
        else Log::Warning("SoundManager: ", loaded.ErrorText(), "; ", SoundTypeNames[i], " plays nothing");
    }
    for (std::size_t i = 0; i < MusicTypeCount; ++i) {
        if (musicPaths[i].empty()) continue;
        Result<SoundClipId> loaded = audio->Bank().Load(root / musicPaths[i]);
        if (loaded) musicIDs[i] = loaded.Value();
        else Log::Warning("SoundManager: ", loaded.ErrorText(), "; ", MusicTypeNames[i], " plays nothing");
    }
    audio->Music().SetVolume(musicVolumeScale);
    // Needed although EndLogoMute may already have called it: at that time the music ids were
    // still NoClip, so music asked for earlier can start only now.
    FollowMusic();
}

// Polling is how a change of the saved sound setting reaches the music, since SetSoundState only
// writes the key.
void SoundManager::Update() { FollowMusic(); }

void SoundManager::FollowMusic() {
    // NoClip stands for silence, whether no music is asked for, sound is muted or the piece has no
    // loaded clip.
    const SoundClipId wanted = music && !Mute() ? MusicFileId(*music) : NoClip;
    // Only a change goes on to the player; without this, Update would start the same piece again
    // every frame.
    if (wanted == musicPlaying) return;
    Audio* audio = Audio::For(Context());
    if (!audio) return;
    if (wanted == NoClip) audio->Music().Stop();
    else audio->Music().Play(wanted);
    // Recorded only after the player was told. When there is no audio the old value stays, and the
    // next Update tries again.
    musicPlaying = wanted;
}

void SoundManager::PlayMusic(MusicType type) {
    if (static_cast<std::size_t>(type) >= MusicTypeCount) {
        Log::Warning("SoundManager.PlayMusic ignored: ", static_cast<int>(type), " is no music (there are ", MusicTypeCount,
                     ")");
        return;
    }
    Run("SoundManager.PlayMusic", [type](SoundManager& self) {
        // The request is kept even while muted, so the music starts by itself once the mute ends.
        self.music = type;
        self.FollowMusic();
    });
}

void SoundManager::StopMusic() {
    Run("SoundManager.StopMusic", [](SoundManager& self) {
        self.music.reset();
        self.FollowMusic();
    });
}

void SoundManager::WaitForSplash() {
    StartupSplash* splash = Context().Find<StartupSplash>();
    // Waits for the end event only when the splash reports itself shown. With no splash, or one
    // not shown, the mute ends right here.
    if (splash && splash->SplashShown()) splash->SplashEnded().Add(*this, &SoundManager::EndLogoMute);
    else EndLogoMute();
}

void SoundManager::EndLogoMute() {
    logoMute = false;
    // The title's music starts in the frame the splash ends, not a frame later.
    FollowMusic();
}

bool SoundManager::IsSound(SoundType type, std::string_view operation) {
    // A negative value becomes a huge std::size_t, so the single comparison rejects both ends of
    // the range.
    const auto index = static_cast<std::size_t>(type);
    if (index < SoundTypeCount) return true;
    Log::Warning("SoundManager.", operation, " ignored: ", static_cast<int>(type), " is no sound (there are ",
                 SoundTypeCount, ")");
    return false;
}

SoundClipId SoundManager::FileId(SoundType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < SoundTypeCount ? fileIDs[index] : NoClip;
}

SoundClipId SoundManager::MusicFileId(MusicType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < MusicTypeCount ? musicIDs[index] : NoClip;
}

bool SoundManager::Mute() {
    const SoundManager* self = Instance();
    // The setting is read from the store on each call, so a change counts at once. Without an
    // instance it alone decides.
    return (self && self->logoMute) || !SaveDataManager::SoundState();
}

void SoundManager::RestoreSoundState() {
    // Called at every splash's end: a scene without sound has nothing to restore.
    if (SoundManager* self = Instance()) self->EndLogoMute();
}

void SoundManager::PlayOneShot(SoundType type, float volumeScale) {
    if (!IsSound(type, "PlayOneShot")) return;
    Run("SoundManager.PlayOneShot", [&](SoundManager& self) { self.PlayOneShotNow(type, volumeScale); });
}

void SoundManager::PlayOneShotNow(SoundType type, float volumeScale) {
    // Tested when the sound is due, so a delayed sound obeys the mute of that moment. A muted
    // one-shot is dropped and not made up for later, unlike music.
    if (Mute()) return;
    Audio* audio = Audio::For(Context());
    if (!audio) return;
    const StreamId stream = audio->Pool().Play(FileId(type), volumeScale);
    // Only the latest stream is remembered: after sounds A and B, StopOneShot and SetVolumeOneShot
    // reach B alone. A play that gives no valid stream keeps the earlier id.
    if (stream.Valid()) oneShotSoundId = stream;
}

void SoundManager::PlayLoop(float time, SoundType type) {
    if (!IsSound(type, "PlayLoop")) return;
    Run("SoundManager.PlayLoop", [&](SoundManager& self) { self.PlayLoopNow(time, type); });
}

void SoundManager::PlayLoopNow(float time, SoundType type) {
    if (Mute()) return;
    if (Audio* audio = Audio::For(Context())) {
        LoopChannel& loop = audio->LoopPlayer();
        loop.SetClip(FileId(type));
        loop.SetLoop(true);
        loop.Play();
    }
    // A time of 0 sets no stop timer, so the loop runs until something else stops it.
    if (time != 0.0f) BehaviourExtensions::RestartRoutine(*this, delayStopLoopRoutine, DelayStopLoopRoutine(time));
}

// Waits `delayTime`, then plays for `loopTime` by the rules of PlayLoopNow, so 0 again sets no
// timer. One routine handle serves all delayed loops, so a new request takes the place of a
// pending one.
void SoundManager::PlayLoop(float delayTime, float loopTime, SoundType type) {
    if (!IsSound(type, "PlayLoop")) return;
    Run("SoundManager.PlayLoop", [&](SoundManager& self) {
        BehaviourExtensions::RestartRoutine(self, self.delayPlayLoopRoutine,
                                            self.DelayPlayLoopRoutine(delayTime, loopTime, type));
    });
}

void SoundManager::DelayPlayOneShot(float delay, SoundType type) {
    if (!IsSound(type, "DelayPlayOneShot")) return;
    Run("SoundManager.DelayPlayOneShot", [&](SoundManager& self) {
        BehaviourExtensions::RestartRoutine(self, self.delayPlayOneShotRoutine, self.DelayPlayOneShotRoutine(delay, type));
    });
}

void SoundManager::StopLoop() {
    Run("SoundManager.StopLoop", [](SoundManager& self) { self.StopLoopNow(); });
}

void SoundManager::StopLoopNow() {
    // Drops a loop still waiting for its delay; otherwise it would start after the stop.
    BehaviourExtensions::SafeStopRoutine(*this, delayPlayLoopRoutine);
    if (Audio* audio = Audio::For(Context())) {
        audio->LoopPlayer().SetLoop(false);
        audio->LoopPlayer().Stop();
    }
}

void SoundManager::StopOneShot() {
    Run("SoundManager.StopOneShot", [](SoundManager& self) { self.StopOneShotNow(); });
}

void SoundManager::StopOneShotNow() {
    // Cancels the pending delayed sound as well as the one playing, for the same reason as in
    // StopLoopNow.
    BehaviourExtensions::SafeStopRoutine(*this, delayPlayOneShotRoutine);
    if (Audio* audio = Audio::For(Context())) audio->Pool().Stop(oneShotSoundId);
}

// Covers the loop and the one-shots, pending ones included, but leaves the music playing;
// StopMusic ends that.
void SoundManager::Stop() {
    Run("SoundManager.Stop", [](SoundManager& self) {
        self.StopLoopNow();
        self.StopOneShotNow();
    });
}

void SoundManager::SetVolumeOneShot(float volume) {
    // Changes the remembered stream only; the next one-shot starts at the volume scale of its own
    // call.
    Run("SoundManager.SetVolumeOneShot", [volume](SoundManager& self) {
        if (Audio* audio = Audio::For(self.Context())) audio->Pool().SetVolume(self.oneShotSoundId, volume);
    });
}

void SoundManager::SetVolumeLoop(float volume) {
    Run("SoundManager.SetVolumeLoop", [volume](SoundManager& self) {
        if (Audio* audio = Audio::For(self.Context())) audio->LoopPlayer().SetVolume(volume);
    });
}

Routine SoundManager::DelayStopLoopRoutine(float time) {
    co_await WaitForSecondsRealtime(time);
    StopLoopNow();
}

// The parameters are taken by value because the routine outlives the call that started it;
// references would dangle after the wait.
Routine SoundManager::DelayPlayLoopRoutine(float delayTime, float loopTime, SoundType type) {
    co_await WaitForSecondsRealtime(delayTime);
    PlayLoopNow(loopTime, type);
}

Routine SoundManager::DelayPlayOneShotRoutine(float delay, SoundType type) {
    co_await WaitForSecondsRealtime(delay);
    // DelayPlayOneShot takes no volume, so the default scale is used.
    PlayOneShotNow(type, defaultVolumeScale);
}

}  // namespace Quorvel::Standard
