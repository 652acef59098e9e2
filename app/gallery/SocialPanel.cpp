/*
 * Offers a social reward through a SocialScreen and reports what comes of it. Awake hooks the
 * screen's callbacks before Start makes the first offer, and they only record into taken and
 * lastClose. Update polls StateLine, which joins those records with the saved character state, and
 * writes the text only when it differs from shown.
 */
#include "app/gallery/SocialPanel.h"

#include "framework/services/CharacterState.h"
#include "framework/services/SaveDataManager.h"
#include "framework/ui/SpriteAtlasManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/Text.h"

namespace Gallery {

using namespace Engine;
using Quorvel::Standard::CharacterState;
using Quorvel::Standard::SaveDataManager;
using Quorvel::Standard::SocialScreen;

namespace {

const char* StateName(CharacterState state) {
    switch (state) {
        case CharacterState::Lock: return "locked";
        case CharacterState::New: return "new";
        case CharacterState::Unlock: return "unlocked";
        case CharacterState::Played: return "played";
    }
    // Reached only by a value that none of the cases names.
    return "unknown";
}

}  // namespace

void SocialPanel::Describe(FieldList<SocialPanel>& f) {
    f.Field("screen", &SocialPanel::screen).Required();
    f.Field("stateText", &SocialPanel::stateText);
}

void SocialPanel::Operations(OperationList<SocialPanel>& o) {
    o.Operation("Offer", [](SocialPanel& p) { p.Offer(true); });
}

void SocialPanel::Awake() {
    if (SocialScreen* target = screen.Get()) {
        // The callback's argument is ignored, as only the number of takes is counted.
        target->TakeAction.Set([this](int) { ++taken; }, Token());
        target->CloseAction.Set([this](bool took) { lastClose = took ? "closed with the reward" : "closed without it"; }, Token());
    }
}

void SocialPanel::Offer(bool relock) {
    SocialScreen* target = screen.Get();
    if (!target) return;
    // The lock is written before Show, so that the screen meets a locked character; written
    // afterwards, it would come too late for this offer.
    if (relock) SaveDataManager::SetCharacterState(target->characterId, CharacterState::Lock);
    target->Show();
}

void SocialPanel::Update() {
    Text* text = stateText.Get();
    if (!text) return;
    std::string line = StateLine();
    if (line == shown) return;
    shown = std::move(line);
    // Set from shown, because line has been moved from.
    text->SetText(shown);
}

std::string SocialPanel::StateLine() const {
    const SocialScreen* target = screen.Get();
    if (!target) return "The social screen is gone.";
    const int id = target->characterId;
    // Before any take or close, the line ends in "Rewards taken: 0; not yet closed."
    return "Character " + Quorvel::Standard::SpriteAtlasManager::TwoDigits(id) + ": " +
           StateName(SaveDataManager::GetCharacterState(id)) + ", selected " +
           std::to_string(SaveDataManager::SelectedCharacter()) + ", Social " + (SaveDataManager::Social() ? "1" : "0") +
           ". Rewards taken: " + std::to_string(taken) + "; " + lastClose + ".";
}

}  // namespace Gallery
