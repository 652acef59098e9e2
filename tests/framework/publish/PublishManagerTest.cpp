/*
 * Checks where PublishManager's static calls take their values from, when they open a page and
 * what they do offline. A value comes from the component's content fields first, then from the
 * deployment settings, and with neither in the scene a safe value is given. Tests that need both
 * place the settings before the manager. Opened addresses land in a recording opener and raised
 * dialogs in a counter, so a test sets the connection, makes the call and then reads those two.
 * The release date also reaches SaveDataManager, whose defaults are followed here as managers come
 * and go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/publish/PublishManager.h"
#include "framework/publish/StandardPublishComponents.h"
#include "framework/services/DeploymentSettings.h"
#include "framework/services/ReleaseMoment.h"
#include "framework/services/SaveDataManager.h"
#include "platform/content/TemplateLoader.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/RecordingUrlOpener.h"
#include "platform/device/UrlOpener.h"
#include "tests/common/CaseName.h"
#include "tests/framework/services/ServicesFixture.h"

using namespace Engine;
using Quorvel::Standard::DeploymentSettings;
using Quorvel::Standard::PublishManager;
using Quorvel::Standard::ReleaseMoment;
using Quorvel::Standard::SaveDataManager;

namespace {

/// A scene with the shipped deployment settings, a device whose connection
/// the test sets, an opener that records instead of opening, and a
/// no-internet dialog that counts how often it is raised.
class Publishing : public Testing::ServicesFixture {
protected:
    // Registration comes before a test body runs, so that the loader knows the type name
    // "PublishManager" when the content mentions it.
    Publishing() { Quorvel::Standard::RegisterStandardPublishComponents(); }

    // Takes the fields as raw JSON members without the outer braces. The empty case has its own
    // text because a comma with nothing after it would not be valid JSON. The result is handed
    // back unopened, so the tests for refused content can read the error.
    Result<TemplateRef> LoadManager(const std::string& fields) {
        const std::string component = fields.empty() ? R"({"type": "PublishManager"})"
                                                     : R"({"type": "PublishManager", )" + fields + "}";
        return LoadTemplate(Json::parse(R"({"name": "Publish", "components": [)" + component + "]}"), "Publish",
                            "framework/Publish.json");
    }

    /// A publishing component with `fields` from content, in the scene.
    PublishManager& PlaceManager(const std::string& fields = "") {
        Result<TemplateRef> loaded = LoadManager(fields);
        // A gtest ASSERT needs a function that returns void, so a failed load is thrown instead,
        // which gtest reports as a failure of the running test.
        if (!loaded) throw std::runtime_error(loaded.ErrorText());
        return *scene.Instantiate(*loaded.Value()->Root()).GetComponent<PublishManager>();
    }

    // Has to be called by each test that expects a dialog. Without it no action is set, and an
    // offline call ends in a logged warning instead.
    void CountDialogs() {
        PublishManager::SetInternetCautionAction([this] { ++dialogs; });
    }

    const std::vector<std::string>& Opened() const { return opener.Opened(); }

    // Members are built in this order and destroyed in reverse, so the device and the opener exist
    // before the providers that refer to them and outlive them.
    DeviceSettings device;
    ProvidedService<DeviceSettings> provideDevice{context, device};
    RecordingUrlOpener opener;
    ProvidedService<UrlOpener> provideOpener{context, opener};
    int dialogs = 0;
};

// One call with the connection it runs under. `opened` also decides the expected number of
// dialogs: none when an address is given, one when it is nullptr.
struct OpenCase {
    const char* name;
    bool online;
    bool (*open)();  // the operation, its result as the table expects it
    bool result;
    const char* opened;  // nullptr: nothing opened
};
// The fixture already brings gtest's Test base, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class PublishingOpens : public Publishing, public ::testing::WithParamInterface<OpenCase> {};

/// An operation without a result, as one of the table's.
bool Done(void (*operation)()) {
    // The true says just that the call returned. For such rows the check rests on the opened
    // address and the dialog count.
    operation();
    return true;
}

/// Stands in for the overlay that hands its dialog over.
class OverlayStandIn final : public Component {
public:
    static constexpr std::string_view TypeName = "TestOverlayStandIn";
};

// `fields` is what LoadManager takes, and `expected` is a fragment to be found in the error text.
struct RefusedCase {
    const char* name;
    const char* fields;
    const char* expected;
};
class PublishingRefuses : public Publishing, public ::testing::WithParamInterface<RefusedCase> {};

}  // namespace

TEST_F(Publishing, ReleaseFieldsGiveTheReleaseDateAtTheFullHour) {
    PlaceDeployment();
    const PublishManager& manager = PlaceManager(R"("releaseYear": 2020, "releaseMonth": 6, "releaseDay": 15, "releaseHour": 9)");
    EXPECT_EQ(PublishManager::Instance(), &manager);
    // Content names no minutes or seconds, so both are zero: 2020, 6, 15 and 9 give 2020-06-15
    // 09:00:00.
    EXPECT_EQ(manager.releaseDate, (DateTime{2020, 6, 15, 9, 0, 0}));
    EXPECT_EQ(PublishManager::ReleaseDate().ToString(), "2020-06-15 09:00:00");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Nothing has been saved, so the calls answer with defaults taken from the release. The last
// access keeps the day alone and reads midnight, while the popup's date keeps the hour 9.
TEST_F(Publishing, TheSavedDatesDefaultToThePublishingReleaseWhileItIsThere) {
    PlaceDeployment();
    PublishManager& manager = PlaceManager(R"("releaseYear": 2020, "releaseMonth": 6, "releaseDay": 15, "releaseHour": 9)");
    EXPECT_EQ(SaveDataManager::LastAccessDateTime(), (DateTime{2020, 6, 15}));
    EXPECT_EQ(SaveDataManager::LastUpdateHouseAdPopup(), (DateTime{2020, 6, 15, 9}));
    EXPECT_EQ(SaveDataManager::LastUpdateHouseAdNativeHour(), 9);

    // With the manager gone its date is withdrawn, and the default moves from 2020 to the 2026
    // date of the deployment settings.
    scene.DestroyImmediate(manager.Object());
    EXPECT_EQ(SaveDataManager::LastAccessDateTime(), (DateTime{2026, 6, 15})) << "then the deployment settings'";
}

TEST_F(Publishing, FieldsLeftOutTakeTheDeploymentSettings) {
    PlaceDeployment();
    const PublishManager& manager = PlaceManager();
    EXPECT_EQ(PublishManager::Domain(), "https://www.quorvel.com");
    EXPECT_EQ(PublishManager::ControllerFolder(), "controller");
    EXPECT_EQ(PublishManager::GameFolder(), "sinkhole");
    EXPECT_EQ(manager.androidProductPage, "https://play.google.com/store/apps/details?id=com.quorvel.sinkhole");
    EXPECT_EQ(manager.iosProductPage, DeploymentSettings::IosProductPage());
    EXPECT_EQ(PublishManager::ReleaseDate(), (DateTime{2026, 6, 15, 9}));
    // The date from the settings is also written back into the manager's own four fields, so they
    // agree with ReleaseDate().
    EXPECT_EQ(manager.releaseYear, 2026);
    EXPECT_EQ(manager.releaseMonth, 6);
    EXPECT_EQ(manager.releaseDay, 15);
    EXPECT_EQ(manager.releaseHour, 9);
}

TEST_F(Publishing, FieldsFromContentWinOverTheSettings) {
    PlaceDeployment();
    PlaceManager(R"("domain": "https://cdn.quorvel.com", "controllerFolder": "ads/v2", "gameFolder": "sinkhole-beta",
                    "androidProductPage": "https://play.google.com/store/apps/details?id=com.quorvel.sinkhole.beta")");
    // Going offline here shows as well that the product page opens without a connection.
    device.online = false;
    EXPECT_EQ(PublishManager::Domain(), "https://cdn.quorvel.com");
    EXPECT_EQ(PublishManager::ControllerFolder(), "ads/v2");
    EXPECT_EQ(PublishManager::GameFolder(), "sinkhole-beta");
    PublishManager::OpenProductPage();
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.quorvel.sinkhole.beta"});
}

// Each number is within its own range, so the content loads, but February 2021 has 28 days. The
// settings then replace the whole date, which is why releaseDay reads 15 and not 31.
TEST_F(Publishing, ReleaseFieldsThatNameNoDateGiveWayToTheSettingsWithAnError) {
    PlaceDeployment();
    const PublishManager& manager = PlaceManager(R"("releaseYear": 2021, "releaseMonth": 2, "releaseDay": 31, "releaseHour": 9)");
    EXPECT_EQ(PublishManager::ReleaseDate(), (DateTime{2026, 6, 15, 9}));
    EXPECT_EQ(manager.releaseDay, 15);
    EXPECT_EQ(log.Count(LogLevel::Error, "PublishManager on 'Publish': the release fields 2021-2-31 9:00 name no date"), 1);
}

// The date is not mixed from two sources: the year 2020 is dropped together with the missing month
// and day, and the answer is the settings' 2026-06-15 09:00 instead of 2020-06-15.
TEST_F(Publishing, AReleaseYearAloneIsNoDateEither) {
    PlaceDeployment();
    PlaceManager(R"("releaseYear": 2020)");
    EXPECT_EQ(PublishManager::ReleaseDate(), (DateTime{2026, 6, 15, 9}));
    EXPECT_EQ(log.Count(LogLevel::Error, "name no date"), 1);
}

TEST_P(PublishingRefuses, ContentWithAnErrorNamingTheField) {
    Result<TemplateRef> loaded = LoadManager(GetParam().fields);
    // The error text is read next, so the test must stop here if the content was accepted.
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.ErrorText().find(GetParam().expected), std::string::npos) << loaded.ErrorText();
}

// The month's range starts at 0 here, unlike the 1 to 12 of the deployment settings. These values
// fail while the content loads; a date that is wrong only as a whole, such as 31 February, loads
// and is replaced later.
INSTANTIATE_TEST_SUITE_P(
    Fields, PublishingRefuses,
    ::testing::Values(RefusedCase{"Month13", R"("releaseMonth": 13)",
                                  "component 'PublishManager', field 'releaseMonth': 13 is out of range: the field takes 0 to 12"},
                      RefusedCase{"Hour24", R"("releaseHour": 24)", "field 'releaseHour': 24 is out of range"},
                      RefusedCase{"Day32", R"("releaseDay": 32)", "field 'releaseDay': 32 is out of range"},
                      RefusedCase{"HttpDomain", R"("domain": "http://www.quorvel.com")",
                                  "field 'domain': 'http://www.quorvel.com' is not an absolute https address"},
                      RefusedCase{"RelativeProductPage", R"("androidProductPage": "details?id=com.quorvel.sinkhole")",
                                  "field 'androidProductPage': 'details?id=com.quorvel.sinkhole' is not an absolute https"},
                      RefusedCase{"FolderWithASpace", R"("gameFolder": "sink hole")", "field 'gameFolder': 'sink hole' holds"}),
    Testing::CaseName());

TEST_P(PublishingOpens, TheSocialAndPolicyPagesOnlyOnline) {
    const OpenCase& c = GetParam();
    PlaceDeployment();
    PlaceManager();
    // The dialog action and the connection must both be set before c.open(), which depends on
    // them.
    CountDialogs();
    device.online = c.online;
    EXPECT_EQ(c.open(), c.result);
    EXPECT_EQ(Opened(), c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
    EXPECT_EQ(dialogs, c.opened ? 0 : 1);
}

// Social and policy pages need a connection, while the product page and the developer store open
// offline too and raise no dialog. In the row "PolicyOffline" the result is true only because Done
// returns it; the nullptr asks for no address and one dialog.
INSTANTIATE_TEST_SUITE_P(
    Pages, PublishingOpens,
    ::testing::Values(
        OpenCase{"TwitterOffline", false, PublishManager::OpenTwitterPage, false, nullptr},
        OpenCase{"FacebookOffline", false, PublishManager::OpenFacebookPage, false, nullptr},
        OpenCase{"InstagramOffline", false, PublishManager::OpenInstagramPage, false, nullptr},
        OpenCase{"PolicyOffline", false, [] { return Done(PublishManager::OpenPolicyPage); }, true, nullptr},
        OpenCase{"TwitterOnline", true, PublishManager::OpenTwitterPage, true, "https://twitter.com/quorvelgames"},
        OpenCase{"FacebookOnline", true, PublishManager::OpenFacebookPage, true, "https://www.facebook.com/quorvelgames"},
        OpenCase{"InstagramOnline", true, PublishManager::OpenInstagramPage, true, "https://www.instagram.com/quorvelgames"},
        OpenCase{"PolicyOnline", true, [] { return Done(PublishManager::OpenPolicyPage); }, true,
                 "https://www.quorvel.com/privacy-policy"},
        OpenCase{"ProductPageOffline", false, [] { return Done(PublishManager::OpenProductPage); }, true,
                 "https://play.google.com/store/apps/details?id=com.quorvel.sinkhole"},
        OpenCase{"DeveloperStoreOffline", false, [] { return Done(PublishManager::OpenDeveloperStore); }, true,
                 "https://play.google.com/store/apps/developer?id=Quorvel+Games"}),
    Testing::CaseName());

// CountDialogs is left out on purpose, so no action is there to call. The operation still reports
// false and opens nothing.
TEST_F(Publishing, OfflineWithoutADialogTheMissingDialogIsLogged) {
    PlaceDeployment();
    PlaceManager();
    device.online = false;
    EXPECT_FALSE(PublishManager::OpenTwitterPage());
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "the no-internet dialog cannot be shown"), 1);
}

TEST_F(Publishing, ADialogWhoseOverlayIsGoneIsNotCalled) {
    PlaceDeployment();
    SceneObject& overlay = scene.CreateObject("Overlay");
    const Component* owner = overlay.AddComponent<OverlayStandIn>();
    // The token ties the callback to the overlay's component. The lambda itself touches just the
    // fixture, which is still alive, so a call made by mistake would show up as a count of one.
    PublishManager::SetInternetCautionAction(Callback<>([this] { ++dialogs; }, owner->Token()));
    scene.DestroyImmediate(overlay);
    device.online = false;
    // A dialog whose owner has gone is treated like one that was never set: the same warning is
    // logged and the call returns false.
    EXPECT_FALSE(PublishManager::OpenFacebookPage());
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "the no-internet dialog cannot be shown"), 1);
}

TEST_F(Publishing, WithoutAnInstanceTheStaticsAnswerFromTheDeploymentSettings) {
    PlaceDeployment();
    CountDialogs();
    // Needed for the Instagram page below, which opens only with a connection.
    device.online = true;
    EXPECT_EQ(PublishManager::Domain(), "https://www.quorvel.com");
    EXPECT_EQ(PublishManager::ControllerFolder(), "controller");
    EXPECT_EQ(PublishManager::GameFolder(), "sinkhole");
    EXPECT_EQ(PublishManager::ReleaseDate(), (DateTime{2026, 6, 15, 9}));
    EXPECT_EQ(PublishManager::AndroidStorePrefix(), "https://play.google.com/store/apps/details?id=");
    PublishManager::OpenProductPage();
    EXPECT_TRUE(PublishManager::OpenInstagramPage());
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.quorvel.sinkhole",
                                                  "https://www.instagram.com/quorvelgames"}));
    // Running without a manager is a normal state as long as the settings are there, so it must
    // log no error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(Publishing, WithNeitherTheStaticsGiveSafeValuesAndOpenNothing) {
    CountDialogs();
    // Being online rules out the missing connection as the reason why nothing opens.
    device.online = true;
    EXPECT_EQ(PublishManager::Domain(), "");
    EXPECT_EQ(PublishManager::ReleaseDate(), ReleaseMoment::SafeDate());
    PublishManager::OpenProductPage();
    EXPECT_TRUE(Opened().empty());
    // Three calls in a row miss the settings, yet the error is logged once.
    EXPECT_EQ(log.Count(LogLevel::Error, "no DeploymentSettings"), 1);
}

// The two managers carry different dates, so an answer shows which of them gave it. The second is
// switched off but not destroyed, and its 2024 date must reach neither ReleaseDate() nor the saved
// defaults.
TEST_F(Publishing, ASecondCopyDeactivatesItselfAndTheFirstStaysInCharge) {
    PlaceDeployment();
    PublishManager& first = PlaceManager(R"("releaseYear": 2020, "releaseMonth": 6, "releaseDay": 15, "releaseHour": 9)");
    PublishManager& second = PlaceManager(R"("releaseYear": 2024, "releaseMonth": 1, "releaseDay": 2, "releaseHour": 3)");
    EXPECT_EQ(PublishManager::Instance(), &first);
    EXPECT_FALSE(second.Object().ActiveSelf());
    EXPECT_EQ(PublishManager::ReleaseDate(), (DateTime{2020, 6, 15, 9}));
    EXPECT_EQ(SaveDataManager::LastUpdateHouseAdNative(), (DateTime{2020, 6, 15, 9}));

    // Destroying the copy must not withdraw the date that the first manager supplied, or the
    // default would fall back to the settings' 2026.
    scene.DestroyImmediate(second.Object());
    EXPECT_EQ(SaveDataManager::LastUpdateHouseAdNative(), (DateTime{2020, 6, 15, 9})) << "the copy withdrew nothing";
}
