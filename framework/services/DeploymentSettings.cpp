/*
 * Declares the checks on the deployment's fields and hands their values out through static
 * getters. The string getters go through Text and the release date through its own getter, and
 * both rely on Find to locate the instance or to log its absence. That log is held to one line per
 * engine context by a flag stored in the context itself, which Awake clears when an instance takes
 * its place. A new setting needs its field, a line in Describe and a getter.
 */
#include "framework/services/DeploymentSettings.h"

#include "framework/services/AddressRules.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceSlot.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// Whether a context's lack of an instance has been logged since its last instance took its place.
struct AbsenceReported {
    bool reported = false;
};

std::string ProductNameProblem(const std::string& name) {
    if (name.empty()) return "expected the product's name, got an empty text";
    for (const char c : name) {
        // Bytes from 0x80 up pass, so a name in UTF-8 with accented letters is accepted; without
        // the cast they could compare as negative and be refused.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "the product's name holds a control character";
    }
    return {};
}

// Runs the general address check first, so a malformed address is reported as such before its
// ending is looked at.
std::string AndroidStorePrefixProblem(const std::string& prefix) {
    if (std::string problem = SecureAddressProblem(prefix); !problem.empty()) return problem;
    if (!prefix.ends_with("?id=")) return "'" + prefix + "' must end with \"?id=\", so that a package name completes it";
    return {};
}

}  // namespace

void DeploymentSettings::Describe(FieldList<DeploymentSettings>& f) {
    using S = DeploymentSettings;
    f.Field("productName", &S::productName).Required().Check(ProductNameProblem);
    f.Field("supportMail", &S::supportMail).Required().Check(MailAddressProblem);
    // The only address here that may not end in '/'; the pages below go through the plain secure
    // check, which allows it.
    f.Field("domain", &S::domain).Required().Check(SiteAddressProblem);
    f.Field("controllerFolder", &S::controllerFolder).Required().Check(FolderProblem);
    f.Field("gameFolder", &S::gameFolder).Required().Check(FolderProblem);
    f.Field("androidProductPage", &S::androidProductPage).Required().Check(SecureAddressProblem);
    f.Field("iosProductPage", &S::iosProductPage).Required().Check(SecureAddressProblem);
    f.Field("androidDeveloperStore", &S::androidDeveloperStore).Required().Check(SecureAddressProblem);
    f.Field("iosDeveloperStore", &S::iosDeveloperStore).Required().Check(SecureAddressProblem);
    f.Field("facebookPage", &S::facebookPage).Required().Check(SecureAddressProblem);
    f.Field("instagramPage", &S::instagramPage).Required().Check(SecureAddressProblem);
    f.Field("twitterPage", &S::twitterPage).Required().Check(SecureAddressProblem);
    f.Field("policyPage", &S::policyPage).Required().Check(SecureAddressProblem);
    f.Field("androidStorePrefix", &S::androidStorePrefix).Required().Check(AndroidStorePrefixProblem);
    // Unlike the Android prefix, this one has no required ending, so a wrong ending is not noticed
    // at load.
    f.Field("iosStorePrefix", &S::iosStorePrefix).Required().Check(SecureAddressProblem);
    f.Field("release", &S::release).Required().Check(ReleaseMoment::Problem);
}

void DeploymentSettings::Awake() {
    SingletonComponent::Awake();
    // Asks this component's own context whether it holds the place. A duplicate that did not get
    // it must not clear the flag, as it changes nothing about what the getters find.
    if (ServiceSlot<DeploymentSettings>::Get(Context()) != this) return;
    // Looks the record up without creating it: where no absence was ever logged there is nothing
    // to clear.
    if (AbsenceReported* absence = Context().Find<AbsenceReported>()) absence->reported = false;
}

// A null result means the absence has been dealt with in the log, so callers just return their
// fallback. Both text arguments serve only the message.
const DeploymentSettings* DeploymentSettings::Find(std::string_view what, std::string_view fallback) {
    if (const DeploymentSettings* settings = Instance()) return settings;
    // The flag lives in the context, so without one there is nowhere to remember that the message
    // was given, and each call logs.
    EngineContext* context = EngineContext::Active();
    if (!context) {
        Log::Error("no DeploymentSettings (no engine context is active): ", what, " reads as ", fallback);
        return nullptr;
    }
    // One flag covers all settings: if the domain is asked for first, the log names the domain,
    // and a later request for the policy page falls back silently. That is why the message speaks
    // of every deployment setting.
    if (AbsenceReported& absence = context->Ensure<AbsenceReported>(); !absence.reported) {
        absence.reported = true;
        Log::Error("no DeploymentSettings in the active engine context: the scene should place the Deployment template "
                   "first; ", what, " reads as ", fallback, ", and every deployment setting as a safe value until an "
                   "instance is there");
    }
    return nullptr;
}

// The pointer to member lets one function serve all the string settings. The result is a copy, so
// it stays valid after the instance is destroyed.
std::string DeploymentSettings::Text(std::string DeploymentSettings::*field, std::string_view what) {
    const DeploymentSettings* settings = Find(what, "an empty text");
    return settings ? settings->*field : std::string();
}

// The second argument is worded to sit inside the log line, which then reads "the product name
// reads as an empty text".
std::string DeploymentSettings::ProductName() { return Text(&DeploymentSettings::productName, "the product name"); }
std::string DeploymentSettings::SupportMail() { return Text(&DeploymentSettings::supportMail, "the support mail address"); }
std::string DeploymentSettings::Domain() { return Text(&DeploymentSettings::domain, "the domain"); }
std::string DeploymentSettings::ControllerFolder() {
    return Text(&DeploymentSettings::controllerFolder, "the controller folder");
}
std::string DeploymentSettings::GameFolder() { return Text(&DeploymentSettings::gameFolder, "the game folder"); }
std::string DeploymentSettings::AndroidProductPage() {
    return Text(&DeploymentSettings::androidProductPage, "the Android product page");
}
std::string DeploymentSettings::IosProductPage() { return Text(&DeploymentSettings::iosProductPage, "the iOS product page"); }
std::string DeploymentSettings::AndroidDeveloperStore() {
    return Text(&DeploymentSettings::androidDeveloperStore, "the Android developer store");
}
std::string DeploymentSettings::IosDeveloperStore() {
    return Text(&DeploymentSettings::iosDeveloperStore, "the iOS developer store");
}
std::string DeploymentSettings::FacebookPage() { return Text(&DeploymentSettings::facebookPage, "the Facebook page"); }
std::string DeploymentSettings::InstagramPage() { return Text(&DeploymentSettings::instagramPage, "the Instagram page"); }
std::string DeploymentSettings::TwitterPage() { return Text(&DeploymentSettings::twitterPage, "the Twitter page"); }
std::string DeploymentSettings::PolicyPage() { return Text(&DeploymentSettings::policyPage, "the policy page"); }
std::string DeploymentSettings::AndroidStorePrefix() {
    return Text(&DeploymentSettings::androidStorePrefix, "the Android store prefix");
}
std::string DeploymentSettings::IosStorePrefix() { return Text(&DeploymentSettings::iosStorePrefix, "the iOS store prefix"); }

DateTime DeploymentSettings::ReleaseDate() {
    // The fallback date is turned into text on each call, even when an instance is found. The
    // temporary lives until the call to Find ends, which is long enough for the view passed to it.
    const DeploymentSettings* settings = Find("the release date", ReleaseMoment::SafeDate().ToString());
    return settings ? settings->release.ToDateTime() : ReleaseMoment::SafeDate();
}

}  // namespace Quorvel::Standard
