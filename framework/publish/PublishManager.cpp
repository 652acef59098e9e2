/*
 * Answers where the title is published and opens those pages. Awake completes the instance once:
 * it settles the release moment, fills empty texts from DeploymentSettings and then offers itself
 * as the context's release date source. The static getters read the live instance for the fields
 * content can set and go straight to the settings for the fixed addresses. Social and policy pages
 * pass through a connection check, which runs the dialog callback held by the active engine
 * context when the device is offline.
 */
#include "framework/publish/PublishManager.h"

#include <optional>

#include "framework/services/AddressRules.h"
#include "framework/services/DeploymentSettings.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceSlot.h"
#include "platform/device/Device.h"
#include "platform/device/Urls.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// The no-internet dialog, as the overlay hands it over; one per engine context.
struct InternetCautionAction {
    Callback<> show;
};

/// Content may leave a text out (empty): it then comes from the deployment settings.
template <std::string (*Problem)(std::string_view)>
std::string UnlessEmpty(const std::string& text) {
    // An empty result means no problem, so a text left out passes without the address rule ever
    // seeing it.
    return text.empty() ? std::string() : Problem(text);
}

/// The instance's `field` when there is an instance, else `fallback()`.
std::string Address(std::string PublishManager::*field, std::string (*fallback)()) {
    // The instance is looked up at each call, so the answer follows it as it comes and goes.
    // Before its Awake has filled the fields, an empty field would be returned as it is, since the
    // fallback serves only a missing instance.
    const PublishManager* manager = PublishManager::Instance();
    return manager ? manager->*field : fallback();
}

void ShowInternetCaution(std::string_view page) {
    // Three things can be absent: the context, the action in it, and a callable inside that
    // action. Each leads to the warning, so the refused page leaves a trace in the log.
    const EngineContext* context = EngineContext::Active();
    const InternetCautionAction* action = context ? context->Find<InternetCautionAction>() : nullptr;
    if (action && action->show) {
        action->show.Invoke();
        return;
    }
    Log::Warning("the device is offline, so ", page,
                 " is not opened; the no-internet dialog cannot be shown: no overlay has set "
                 "PublishManager::SetInternetCautionAction in this engine context");
}

bool OpenWhenOnline(const std::string& address, std::string_view page) {
    if (!Device::IsConnected()) {
        ShowInternetCaution(page);
        return false;
    }
    Urls::Open(address);  // a refused address is logged there
    return true;
}

}  // namespace

void PublishManager::Describe(FieldList<PublishManager>& f) {
    using P = PublishManager;
    // The ranges start at 0, also for month and day, because 0 stands for a part that is not set.
    // They check each part alone; a combination such as February 30 passes here and is caught in
    // BuildReleaseDate.
    f.Field("releaseYear", &P::releaseYear, 0).Range(0, 9999);
    f.Field("releaseMonth", &P::releaseMonth, 0).Range(0, 12);
    f.Field("releaseDay", &P::releaseDay, 0).Range(0, 31);
    f.Field("releaseHour", &P::releaseHour, 0).Range(0, 23);
    f.Field("domain", &P::domain).Check(UnlessEmpty<SiteAddressProblem>);
    f.Field("controllerFolder", &P::controllerFolder).Check(UnlessEmpty<FolderProblem>);
    f.Field("gameFolder", &P::gameFolder).Check(UnlessEmpty<FolderProblem>);
    f.Field("androidProductPage", &P::androidProductPage).Check(UnlessEmpty<SecureAddressProblem>);
    f.Field("iosProductPage", &P::iosProductPage).Check(UnlessEmpty<SecureAddressProblem>);
}

void PublishManager::Awake() {
    SingletonComponent::Awake();
    // An instance that did not get the slot stops here, so it neither fills its fields nor offers
    // itself as the release date source.
    if (ServiceSlot<PublishManager>::Get(Context()) != this) return;
    // Must come before the four assignments below, as it reads the fields they overwrite.
    // Afterwards the fields agree with releaseDate even when the moment came from the settings.
    releaseDate = BuildReleaseDate();
    releaseYear = releaseDate.year;
    releaseMonth = releaseDate.month;
    releaseDay = releaseDate.day;
    releaseHour = releaseDate.hour;
    const auto fill = [](std::string& field, std::string (*setting)()) {
        if (field.empty()) field = setting();
    };
    fill(domain, DeploymentSettings::Domain);
    fill(controllerFolder, DeploymentSettings::ControllerFolder);
    fill(gameFolder, DeploymentSettings::GameFolder);
    fill(androidProductPage, DeploymentSettings::AndroidProductPage);
    fill(iosProductPage, DeploymentSettings::IosProductPage);
    // Comes last, so whoever asks the source for the date finds releaseDate already built.
    Context().Provide<ReleaseDateSource>(this);
}

void PublishManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    // The scene may be gone by now, and the context is reached through it, hence the null check.
    // Passing this names the source to withdraw.
    if (Scene* scene = Object().GetScene()) scene->Context().Withdraw<ReleaseDateSource>(this);
}

DateTime PublishManager::BuildReleaseDate() const {
    // All four must be 0 to count as unset. An hour of 5 with the rest 0 is a set but impossible
    // date, so it goes on to the error below and ends with the settings' moment as well.
    if (releaseYear == 0 && releaseMonth == 0 && releaseDay == 0 && releaseHour == 0) return DeploymentSettings::ReleaseDate();
    if (const std::optional<DateTime> date = DateTime::FromValidParts(releaseYear, releaseMonth, releaseDay, releaseHour)) {
        return *date;
    }
    const DateTime fallback = DeploymentSettings::ReleaseDate();
    Log::Error("PublishManager on '", Object().Path(), "': the release fields ", releaseYear, "-", releaseMonth, "-",
               releaseDay, " ", releaseHour, ":00 name no date; the release date is ", fallback.ToString(),
               " from the deployment settings");
    return fallback;
}

std::string PublishManager::Domain() { return Address(&PublishManager::domain, DeploymentSettings::Domain); }
std::string PublishManager::ControllerFolder() {
    return Address(&PublishManager::controllerFolder, DeploymentSettings::ControllerFolder);
}
std::string PublishManager::GameFolder() { return Address(&PublishManager::gameFolder, DeploymentSettings::GameFolder); }

DateTime PublishManager::ReleaseDate() {
    const PublishManager* manager = Instance();
    return manager ? manager->releaseDate : DeploymentSettings::ReleaseDate();
}

std::string PublishManager::AndroidDeveloperStore() { return DeploymentSettings::AndroidDeveloperStore(); }
std::string PublishManager::IosDeveloperStore() { return DeploymentSettings::IosDeveloperStore(); }
std::string PublishManager::FacebookPage() { return DeploymentSettings::FacebookPage(); }
std::string PublishManager::InstagramPage() { return DeploymentSettings::InstagramPage(); }
std::string PublishManager::TwitterPage() { return DeploymentSettings::TwitterPage(); }
std::string PublishManager::PolicyPage() { return DeploymentSettings::PolicyPage(); }
std::string PublishManager::AndroidStorePrefix() { return DeploymentSettings::AndroidStorePrefix(); }
std::string PublishManager::IosStorePrefix() { return DeploymentSettings::IosStorePrefix(); }

void PublishManager::OpenProductPage() {
    // Goes to Urls directly, without OpenWhenOnline, so no dialog is raised when offline.
    Urls::Open(Address(&PublishManager::androidProductPage, DeploymentSettings::AndroidProductPage));
}

void PublishManager::OpenDeveloperStore() { Urls::Open(AndroidDeveloperStore()); }

bool PublishManager::OpenFacebookPage() { return OpenWhenOnline(FacebookPage(), "the Facebook page"); }
bool PublishManager::OpenInstagramPage() { return OpenWhenOnline(InstagramPage(), "the Instagram page"); }
bool PublishManager::OpenTwitterPage() { return OpenWhenOnline(TwitterPage(), "the Twitter page"); }
void PublishManager::OpenPolicyPage() { OpenWhenOnline(PolicyPage(), "the policy page"); }

void PublishManager::SetInternetCautionAction(Callback<> action) {
    EngineContext* context = EngineContext::Active();
    if (!context) {
        Log::Error("PublishManager::SetInternetCautionAction is lost: no engine context is active");
        return;
    }
    // Ensure gives the context its one holder, so a later call replaces the callback instead of
    // adding a second.
    context->Ensure<InternetCautionAction>().show = std::move(action);
}

}  // namespace Quorvel::Standard
