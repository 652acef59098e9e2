/*
 * Subscribes to the click of a button on the same object and answers it with a one-shot. Type and
 * volume are read at the moment of the click, so a change to either field is heard from the next
 * click on.
 */
#include "framework/ui/ButtonSound.h"

#include "framework/services/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/Button.h"

namespace Quorvel::Standard {

void ButtonSound::Describe(Engine::FieldList<ButtonSound>& f) {
    f.Field("soundType", &ButtonSound::soundType, SoundType::Button);
    f.Field("volumeScale", &ButtonSound::volumeScale, 0.5f).Range(0.0f, 1.0f);
}

void ButtonSound::Awake() {
    Engine::Button* button = GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Error("ButtonSound on '", Object().Path(), "' has no Button on its object; it plays nothing");
        return;
    }
    button->OnClick().Add(*this, &ButtonSound::Play);
}

void ButtonSound::Play() { SoundManager::PlayOneShot(soundType, volumeScale); }

}  // namespace Quorvel::Standard
