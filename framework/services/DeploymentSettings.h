#pragma once
// Where the title is published and who answers for it: the product name, the
// support mail address, the maker's web server and its folders, the store,
// social and policy pages, the store prefixes and the release moment. They are
// deployment settings, so they live in one content template (Deployment) that
// a scene places as its first object, before any manager wakes; loading it
// refuses a missing field or a malformed value, naming the field.
//
// The static getters read the active engine context's instance. With none they
// log once per context (again after an instance has come and gone; every time
// when no context is active) and give a safe value:
// an empty text, which opens nothing, and for the release date
// ReleaseMoment::SafeDate().

#include <string>
#include <string_view>

#include "framework/services/ReleaseMoment.h"
#include "platform/core/Clock.h"
#include "platform/core/Fields.h"
#include "platform/core/SingletonComponent.h"

namespace Quorvel::Standard {

class DeploymentSettings final : public Engine::SingletonComponent<DeploymentSettings> {
public:
    static constexpr std::string_view TypeName = "DeploymentSettings";

    std::string productName;
    std::string supportMail;
    /// The maker's web server, without a trailing '/'.
    std::string domain;
    /// The server's folder of the house-ad files.
    std::string controllerFolder;
    /// The server's folder of this title.
    std::string gameFolder;
    std::string androidProductPage;
    std::string iosProductPage;
    /// The maker's developer page on Google Play ("/store/apps/developer?id=Name+With+Pluses").
    std::string androidDeveloperStore;
    std::string iosDeveloperStore;
    std::string facebookPage;
    std::string instagramPage;
    std::string twitterPage;
    std::string policyPage;
    /// A Google Play product page up to and including "?id=": a package name appended gives that app's page.
    std::string androidStorePrefix;
    /// The App Store's app-page prefix: an app's id appended gives its page.
    std::string iosStorePrefix;
    ReleaseMoment release;

    static void Describe(Engine::FieldList<DeploymentSettings>& f);

    /// Takes the instance's place (see SingletonComponent).
    void Awake() override;

    [[nodiscard]] static std::string ProductName();
    [[nodiscard]] static std::string SupportMail();
    [[nodiscard]] static std::string Domain();
    [[nodiscard]] static std::string ControllerFolder();
    [[nodiscard]] static std::string GameFolder();
    [[nodiscard]] static std::string AndroidProductPage();
    [[nodiscard]] static std::string IosProductPage();
    [[nodiscard]] static std::string AndroidDeveloperStore();
    [[nodiscard]] static std::string IosDeveloperStore();
    [[nodiscard]] static std::string FacebookPage();
    [[nodiscard]] static std::string InstagramPage();
    [[nodiscard]] static std::string TwitterPage();
    [[nodiscard]] static std::string PolicyPage();
    [[nodiscard]] static std::string AndroidStorePrefix();
    [[nodiscard]] static std::string IosStorePrefix();
    /// The release moment at minute 0, second 0.
    [[nodiscard]] static Engine::DateTime ReleaseDate();

private:
    /// The instance's `field`, or an empty text (logged) with none.
    static std::string Text(std::string DeploymentSettings::*field, std::string_view what);
    /// The instance, or nullptr after logging (once per context) that `what` falls back to `fallback`.
    static const DeploymentSettings* Find(std::string_view what, std::string_view fallback);
};

}  // namespace Quorvel::Standard
