/*
 * Loads the shipped deployment file, as it is and with single changes, and checks
 * DeploymentSettings' static calls against the result. Most refused cases start from the real file
 * and break one field, so an error can be traced to that change. The remaining tests follow the
 * instance: the first one placed answers the static calls, a second switches itself off, and with
 * none the calls give safe values and log the absence.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "framework/services/DeploymentSettings.h"
#include "platform/content/TemplateLoader.h"
#include "tests/common/CaseName.h"
#include "tests/framework/services/ServicesFixture.h"

using namespace Engine;
using Quorvel::Standard::DeploymentSettings;
using Quorvel::Standard::ReleaseMoment;

namespace {

const std::string kDeploymentFile = std::string(SINKHOLE_CONTENT_DIR) + "/framework/Deployment.json";

// Reads the file anew at each call, so a test can change its document without touching another
// test's.
Json ReadJson(const std::string& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

class Deployment : public Testing::ServicesFixture {};

// The shipped file with one field changed (`value` as JSON) or left out (no value).
struct BrokenCase {
    const char* name;
    const char* path;  // a field of the settings, "release.month" for one of the release's
    // The text is parsed as JSON, so a string keeps its own quotes: "\"\"" stands for an empty
    // string and "13" for a number.
    std::optional<const char*> value;
    const char* expected;
};
// The suite has its own name, so the table below is applied to it and not to the plain Deployment
// tests.
class DeploymentRefused : public Deployment, public ::testing::WithParamInterface<BrokenCase> {};

}  // namespace

TEST_F(Deployment, TheShippedSettingsLoadWithTheirValues) {
    const DeploymentSettings& settings = PlaceDeployment();
    EXPECT_EQ(DeploymentSettings::Instance(), &settings);
    EXPECT_EQ(DeploymentSettings::ProductName(), "Sinkhole");
    EXPECT_EQ(DeploymentSettings::SupportMail(), "support@quorvel.com");
    EXPECT_EQ(DeploymentSettings::Domain(), "https://www.quorvel.com");
    EXPECT_EQ(DeploymentSettings::ControllerFolder(), "controller");
    EXPECT_EQ(DeploymentSettings::GameFolder(), "sinkhole");
    EXPECT_EQ(DeploymentSettings::AndroidDeveloperStore(), "https://play.google.com/store/apps/developer?id=Quorvel+Games");
    EXPECT_EQ(DeploymentSettings::AndroidStorePrefix(), "https://play.google.com/store/apps/details?id=");
    // Ties two settings together: the product page must be the store prefix followed by the
    // package name, so changing one of them alone fails here.
    EXPECT_EQ(DeploymentSettings::AndroidProductPage(), DeploymentSettings::AndroidStorePrefix() + "com.quorvel.sinkhole");
    EXPECT_EQ(DeploymentSettings::PolicyPage(), "https://www.quorvel.com/privacy-policy");
    EXPECT_EQ(DeploymentSettings::ReleaseDate(), (DateTime{2026, 6, 15, 9}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// While no settings are placed, the static calls give empty values and log an error, so the
// position in the scene matters as well as the presence.
TEST_F(Deployment, TheScenesPlaceTheSettingsAsTheirFirstObject) {
    for (const char* scene : {"/scenes/Game.json", "/gallery/Gallery.json"}) {
        const Json document = ReadJson(std::string(SINKHOLE_CONTENT_DIR) + scene);
        ASSERT_TRUE(document.contains("objects")) << scene;
        // A first object without a "template" key reads as "" and fails the comparison.
        EXPECT_EQ(document["objects"].at(0).value("template", ""), "Deployment") << scene;
    }
}

TEST_P(DeploymentRefused, WithAnErrorNamingTheField) {
    const BrokenCase& c = GetParam();
    Json document = ReadJson(kDeploymentFile);
    // Points into the document, so that the change made through it below ends up in what is
    // loaded.
    Json* holder = &document["components"].at(0);
    std::string field = c.path;
    // For "release.month" the holder moves to the "release" object and the field becomes "month".
    // The path is split at the first dot only, so one level of nesting is supported.
    if (const std::size_t dot = field.find('.'); dot != std::string::npos) {
        holder = &(*holder)[field.substr(0, dot)];
        field = field.substr(dot + 1);
    }
    // Catches a misspelt path or a renamed field. Otherwise the change would add an unknown key or
    // erase nothing, and the case would no longer test the field it names.
    ASSERT_TRUE(holder->contains(field)) << "the shipped file has no " << c.path;
    if (c.value) {
        (*holder)[field] = Json::parse(*c.value);
    } else {
        holder->erase(field);
    }

    // The file name is passed along with the changed document because the errors begin with it, as
    // the first case expects.
    Result<TemplateRef> loaded = LoadTemplate(document, "Deployment", "framework/Deployment.json");
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.ErrorText().find(c.expected), std::string::npos) << loaded.ErrorText();
}

// Positions in an address count from 1: in the Instagram address the space follows 33 characters
// and is reported at 34. "The31stOfJune" changes the day alone and relies on the shipped year,
// month and hour, which make it 2026-06-31 09:00. Range errors name the single field, while a day
// that its month does not have is reported for the whole "release".
INSTANTIATE_TEST_SUITE_P(
    Fields, DeploymentRefused,
    ::testing::Values(
        BrokenCase{"MissingDomain", "domain", std::nullopt,
                   "framework/Deployment.json: object 'Deployment', component 'DeploymentSettings', field 'domain': "
                   "missing: the field is required"},
        BrokenCase{"MissingRelease", "release", std::nullopt, "field 'release': missing: the field is required"},
        BrokenCase{"MissingReleaseHour", "release.hour", std::nullopt, "field 'release.hour': missing: the field is required"},
        BrokenCase{"HttpAddress", "policyPage", R"("http://www.quorvel.com/privacy-policy")",
                   "field 'policyPage': 'http://www.quorvel.com/privacy-policy' is not an absolute https address"},
        BrokenCase{"RelativeAddress", "facebookPage", R"("/quorvelgames")",
                   "field 'facebookPage': '/quorvelgames' is not an absolute https address"},
        BrokenCase{"AddressWithoutHost", "twitterPage", R"("https:///quorvelgames")",
                   "field 'twitterPage': 'https:///quorvelgames' names no host"},
        BrokenCase{"SpaceInAnAddress", "instagramPage", R"("https://www.instagram.com/quorvel games")",
                   "field 'instagramPage': the address holds a space or a control character at position 34"},
        BrokenCase{"ControlCharacterInAnAddress", "iosProductPage", R"("https://apps.apple.com/app/\u0007x")",
                   "field 'iosProductPage': the address holds a space or a control character at position 28"},
        BrokenCase{"DomainWithATrailingSlash", "domain", R"("https://www.quorvel.com/")",
                   "field 'domain': 'https://www.quorvel.com/' ends with '/'"},
        BrokenCase{"StorePrefixWithoutItsQuery", "androidStorePrefix", R"("https://play.google.com/store/apps/details")",
                   "field 'androidStorePrefix': 'https://play.google.com/store/apps/details' must end with \"?id=\""},
        BrokenCase{"MailWithoutAnAt", "supportMail", R"("support.quorvel.com")",
                   "field 'supportMail': 'support.quorvel.com' is not a mail address"},
        BrokenCase{"FolderWithASlash", "controllerFolder", R"("/controller")",
                   "field 'controllerFolder': '/controller' starts or ends with '/'"},
        BrokenCase{"EmptyProductName", "productName", R"("")", "field 'productName': expected the product's name"},
        BrokenCase{"Month13", "release.month", "13", "field 'release.month': 13 is out of range: the field takes 1 to 12"},
        BrokenCase{"Month0", "release.month", "0", "field 'release.month': 0 is out of range"},
        BrokenCase{"Hour24", "release.hour", "24", "field 'release.hour': 24 is out of range: the field takes 0 to 23"},
        BrokenCase{"The31stOfFebruary", "release", R"({"year": 2026, "month": 2, "day": 31, "hour": 9})",
                   "field 'release': 2026-02-31 09:00 is no date"},
        BrokenCase{"LeapDayOfACommonYear", "release", R"({"year": 2027, "month": 2, "day": 29, "hour": 0})",
                   "field 'release': 2027-02-29 00:00 is no date"},
        BrokenCase{"The31stOfJune", "release.day", "31", "field 'release': 2026-06-31 09:00 is no date"}),
    Testing::CaseName());

// The counterpart of the refused 29 February 2027: 2028 is a leap year, and 23 is the last hour
// the field takes.
TEST_F(Deployment, ALeapDayIsAReleaseDate) {
    Json document = ReadJson(kDeploymentFile);
    document["components"][0]["release"] = Json::parse(R"({"year": 2028, "month": 2, "day": 29, "hour": 23})");
    Result<TemplateRef> loaded = LoadTemplate(document, "Deployment", "framework/Deployment.json");
    // The template is used next, so a failed load has to end the test here.
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    scene.Instantiate(*loaded.Value()->Root());
    EXPECT_EQ(DeploymentSettings::ReleaseDate(), (DateTime{2028, 2, 29, 23}));
}

// Three different calls share one log entry, so the error is counted per absence and not per call
// or per value.
TEST_F(Deployment, WithoutAnInstanceTheStaticsLogOnceAndGiveSafeValues) {
    EXPECT_EQ(DeploymentSettings::ProductName(), "");
    EXPECT_EQ(DeploymentSettings::TwitterPage(), "");
    EXPECT_EQ(DeploymentSettings::ReleaseDate(), ReleaseMoment::SafeDate());
    EXPECT_EQ(ReleaseMoment::SafeDate(), (DateTime{2020, 1, 1}));
    EXPECT_EQ(log.Count(LogLevel::Error, "no DeploymentSettings in the active engine context"), 1);

    // An instance answers; once it has gone, the absence is logged again, once.
    SceneObject& placed = PlaceDeployment().Object();
    EXPECT_EQ(DeploymentSettings::ProductName(), "Sinkhole");
    // Starts a second absence, which must be logged again although the first one already was.
    scene.DestroyImmediate(placed);
    EXPECT_EQ(DeploymentSettings::Instance(), nullptr);
    EXPECT_EQ(DeploymentSettings::Domain(), "");
    EXPECT_EQ(DeploymentSettings::Domain(), "");
    // The count covers the whole test: one entry for the three calls at the start and one for the
    // two Domain() calls after the instance has gone.
    EXPECT_EQ(log.Count(LogLevel::Error, "no DeploymentSettings"), 2);
}

TEST_F(Deployment, ASecondCopyDeactivatesItselfAndTheFirstStaysInCharge) {
    DeploymentSettings& first = PlaceDeployment();
    DeploymentSettings& second = PlaceDeployment();
    // Both copies come from the same file, so the second gets another name to show which of them
    // answers.
    second.productName = "Another";
    EXPECT_EQ(DeploymentSettings::Instance(), &first);
    // The copy is deactivated and not destroyed, so the reference to it can still be used.
    EXPECT_FALSE(second.Object().ActiveSelf());
    EXPECT_TRUE(first.Object().ActiveSelf());
    EXPECT_EQ(DeploymentSettings::ProductName(), "Sinkhole");
}
