/*
 * Renders the deployment settings and the saved player values into two multi-line texts.
 * SettingsLines and SavedLines build their strings afresh from static getters, and Refresh writes
 * them to whichever text references are set. Nothing polls: the texts change in Awake, after
 * TakeExperience or on a call to Refresh, so a value changed elsewhere is not shown until then.
 */
#include "app/gallery/SavedDataPanel.h"

#include <string>

#include "framework/services/DeploymentSettings.h"
#include "framework/services/SaveDataManager.h"
#include "platform/ui/widgets/Text.h"

namespace Gallery {

using namespace Engine;
using Quorvel::Standard::DeploymentSettings;
using Quorvel::Standard::SaveDataManager;

namespace {

/// "2026-06-15 09:00": the moment to the minute.
std::string ToMinute(const DateTime& time) { return time.ToString().substr(0, 16); }

std::string SettingsLines() {
    using S = DeploymentSettings;
    return "Product: " + S::ProductName() + "\nSupport: " + S::SupportMail() + "\nReleased: " + ToMinute(S::ReleaseDate()) +
           "\nServer: " + S::Domain() + "\nFolders: " + S::ControllerFolder() + ", " + S::GameFolder() +
           "\nAndroid: " + S::AndroidProductPage() + "\niOS: " + S::IosProductPage() + "\nDeveloper: " +
           S::AndroidDeveloperStore() + "\nFacebook: " + S::FacebookPage() + "\nInstagram: " + S::InstagramPage() +
           "\nTwitter: " + S::TwitterPage() + "\nPolicy: " + S::PolicyPage();
}

std::string SavedLines() {
    using S = SaveDataManager;
    // Read once, since the rank is both printed and used to look up its interval. Rank 3 with 40
    // points of an interval of 100 reads "Rank: 3 (40 of 100 points in it)".
    const int rank = S::MainRank();
    return "Best score: " + std::to_string(S::BestScore()) + "\nRank: " + std::to_string(rank) + " (" +
           std::to_string(S::GetCurMainRankExp()) + " of " + std::to_string(S::GetMainRankExpInterval(rank)) +
           " points in it)\nExperience: " + std::to_string(S::Exp()) + "\nSound: " + (S::SoundState() ? "on" : "off") +
           "\nLast access: " + ToMinute(S::LastAccessDateTime());
}

}  // namespace

void SavedDataPanel::Describe(FieldList<SavedDataPanel>& f) {
    f.Field("settingsText", &SavedDataPanel::settingsText);
    f.Field("savedText", &SavedDataPanel::savedText);
    // The member has no initialiser in the class, so its default of 40 comes from here.
    f.Field("expPerClick", &SavedDataPanel::expPerClick, 40).Range(1, 1'000'000);
}

void SavedDataPanel::Operations(OperationList<SavedDataPanel>& o) {
    o.Operation("TakeExperience", &SavedDataPanel::TakeExperience);
}

void SavedDataPanel::Awake() {
    Refresh();
}

void SavedDataPanel::Refresh() {
    if (Text* text = settingsText.Get()) text->SetText(SettingsLines());
    if (Text* text = savedText.Get()) text->SetText(SavedLines());
}

void SavedDataPanel::TakeExperience() {
    // The store changes first, so that the refresh reads the new values.
    SaveDataManager::TakeExp(expPerClick);
    Refresh();
}

}  // namespace Gallery
