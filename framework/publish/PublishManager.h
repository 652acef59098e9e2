#pragma once
// The one place that knows where the title is published: its store product
// pages, the maker's developer, social and policy pages, the maker's web
// server with its folders, and the release moment. The static operations hand
// an address to the operating system (Engine::Urls, through the engine
// context's opener); the game keeps running underneath.
//
// Fields left out of content take the deployment settings' values at
// creation: a text field left empty, and the release moment while all four
// release fields are 0. Release fields that are set but name no date are
// logged and give way to the settings' release moment too. Without an
// instance every static member answers from DeploymentSettings.
//
// The social and policy pages need the network: offline they raise the shared
// overlay's no-internet dialog instead. The overlay lives in framework/ui,
// which builds on this library, so it hands its dialog over at its creation:
//
//   PublishManager::SetInternetCautionAction(Engine::Callback<>::Bind(*this, &CommonUI::ShowInternetCautionScreen));
//
// The action is held by the active engine context; with none set, the dialog
// that cannot be shown is logged.

#include <string>
#include <string_view>

#include "framework/services/ReleaseDateSource.h"
#include "platform/core/Callback.h"
#include "platform/core/Clock.h"
#include "platform/core/Fields.h"
#include "platform/core/SingletonComponent.h"

namespace Quorvel::Standard {

class PublishManager final : public Engine::SingletonComponent<PublishManager>, public ReleaseDateSource {
public:
    static constexpr std::string_view TypeName = "PublishManager";

    /// The release moment; all four 0 (the default): the deployment settings'.
    int releaseYear;
    int releaseMonth;
    int releaseDay;
    int releaseHour;
    /// Built at creation from the release fields (or the settings), minute and second 0.
    Engine::DateTime releaseDate;
    /// The maker's web server, without a trailing '/'.
    std::string domain;
    /// The server's folder of the house-ad files.
    std::string controllerFolder;
    /// The server's folder of this title; only read through GameFolder().
    std::string gameFolder;
    std::string androidProductPage;
    /// Held for an iOS build; the desktop and Android operations open androidProductPage.
    std::string iosProductPage;

    static void Describe(Engine::FieldList<PublishManager>& f);

    /// Takes the instance's place (see SingletonComponent), fills the fields
    /// content left out and provides itself as the context's ReleaseDateSource.
    void Awake() override;
    void OnDestroy() override;
    [[nodiscard]] Engine::DateTime GetReleaseDate() const override { return releaseDate; }

    [[nodiscard]] static std::string Domain();
    [[nodiscard]] static std::string ControllerFolder();
    [[nodiscard]] static std::string GameFolder();
    [[nodiscard]] static Engine::DateTime ReleaseDate();

    // The fixed addresses, as the deployment settings give them.
    [[nodiscard]] static std::string AndroidDeveloperStore();
    [[nodiscard]] static std::string IosDeveloperStore();
    [[nodiscard]] static std::string FacebookPage();
    [[nodiscard]] static std::string InstagramPage();
    [[nodiscard]] static std::string TwitterPage();
    [[nodiscard]] static std::string PolicyPage();
    /// A Google Play product page up to and including "?id=".
    [[nodiscard]] static std::string AndroidStorePrefix();
    [[nodiscard]] static std::string IosStorePrefix();

    /// Opens the title's Android store page, online or not (the store app
    /// deals with being offline).
    static void OpenProductPage();
    /// Opens the maker's Android developer page, online or not.
    static void OpenDeveloperStore();
    /// Online (any reachability but none): opens the page and returns true.
    /// Offline: raises the no-internet dialog, opens nothing and returns false.
    static bool OpenFacebookPage();
    static bool OpenInstagramPage();
    static bool OpenTwitterPage();
    /// As the social pages, without a result.
    static void OpenPolicyPage();

    /// Sets the action that shows the no-internet dialog in the active engine
    /// context, replacing the one there (see above).
    static void SetInternetCautionAction(Engine::Callback<> action);

private:
    /// The release moment of the fields, or of the settings when they are unset or no date.
    Engine::DateTime BuildReleaseDate() const;
};

}  // namespace Quorvel::Standard
