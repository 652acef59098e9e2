/*
 * Plays sounds by button index and reports the mute, the saved setting and the measured output.
 * Play records when and what was last played, and StateLine compares that moment with the audio
 * device's last reading. Update rebuilds the line each frame and writes it only when it differs
 * from shown, so changes made elsewhere appear without an event.
 */
#include "app/gallery/SoundPanel.h"

#include "framework/services/SaveDataManager.h"
#include "framework/services/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AudioDevice.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace Gallery {

using namespace Engine;
using Quorvel::Standard::SaveDataManager;
using Quorvel::Standard::SoundManager;
using Quorvel::Standard::SoundType;
using Quorvel::Standard::SoundTypeCount;
using Quorvel::Standard::SoundTypeNames;

void SoundPanel::Describe(FieldList<SoundPanel>& f) {
    f.Field("soundButtons", &SoundPanel::soundButtons);
    f.Field("stateText", &SoundPanel::stateText);
}

void SoundPanel::Operations(OperationList<SoundPanel>& o) {
    o.Operation("ToggleSetting", &SoundPanel::ToggleSetting);
}

void SoundPanel::Awake() {
    // Surplus buttons are reported but stay unbound, because the loop below also stops at
    // SoundTypeCount.
    if (soundButtons.size() > SoundTypeCount) {
        Log::Warning("SoundPanel on '", Object().Path(), "': ", soundButtons.size(), " buttons for ", SoundTypeCount,
                     " sounds; the rest play nothing");
    }
    for (std::size_t i = 0; i < soundButtons.size() && i < SoundTypeCount; ++i) {
        const int sound = static_cast<int>(i);
        // The index is captured by value, so each button keeps its own after the loop has moved
        // on.
        if (Button* button = soundButtons[i].Get()) button->OnClick().Add([this, sound] { Play(sound); }, Token());
    }
}

void SoundPanel::Update() {
    Text* text = stateText.Get();
    if (!text) return;
    std::string line = StateLine();
    if (line == shown) return;
    shown = std::move(line);
    text->SetText(shown);
}

void SoundPanel::Play(int sound) {
    // Taken before the play call, so that a start caused by this call does not fall before
    // playedAt.
    playedAt = std::chrono::steady_clock::now();
    SoundManager::PlayOneShot(static_cast<SoundType>(sound));
    // The mute is read at the tap, so the suffix stays even if the sound is unmuted later.
    lastPlayed = std::string(SoundTypeNames[static_cast<std::size_t>(sound)]) + (SoundManager::Mute() ? " (muted)" : "");
}

void SoundPanel::ToggleSetting() { SaveDataManager::SetSoundState(!SaveDataManager::SoundState()); }

std::string SoundPanel::StateLine() const {
    const bool setting = SaveDataManager::SoundState();
    std::string state;
    if (!SoundManager::Mute()) state = "Sound: on";
    else if (setting) state = "Sound: muted until the splash ends";
    else state = "Sound: muted (the setting is off)";
    const AudioDevice::OutputReading output = AudioDevice::LastOutput();
    std::string heard;
    // A start older than the tap belongs to an earlier sound and is left out. One 35 ms later
    // reads ", mixed 35 ms after the tap".
    if (playedAt && output.soundStartedAt && *output.soundStartedAt >= *playedAt) {
        const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(*output.soundStartedAt - *playedAt);
        heard = ", mixed " + std::to_string(after.count()) + " ms after the tap";
    }
    // Adding 0.5 before the cast rounds to the nearest percent: a peak of 0.376 gives 38.
    return state + "\nSaved setting \"SoundState\": " + (setting ? "on" : "off") + "\nLast played: " + lastPlayed +
           heard + "\nOutput level: " + std::to_string(static_cast<int>(output.peak * 100.0f + 0.5f)) + "%";
}

}  // namespace Gallery
