// Every timing field of the framework's components takes only the seconds of
// its range: a delay of 1e20 would hide an element for ever. A value outside
// is a load error naming the file, the object's whole path, the component and
// the field.

#include <gtest/gtest.h>

#include <string>

#include "framework/animation/StandardAnimationComponents.h"
#include "framework/publish/StandardPublishComponents.h"
#include "framework/ui/StandardUiComponents.h"
#include "platform/content/TemplateLoader.h"
#include "tests/common/CaseName.h"

using namespace Engine;

namespace {

// The members are plain text because each is spliced as it stands into JSON or into an expected
// message. `most` serves both: "600" is loaded as a number and then looked for at the end of the
// range error.
struct TimingCase {
    const char* name;
    const char* component;
    const char* field;
    /// The range's upper end as content writes it.
    const char* most;
};

// GoogleTest builds the fixture anew for each test, so the components are registered before each
// load and the registration functions run many times in one process. The helpers take the
// component and field as arguments, so that tests outside the table can use them too.
class TimingFields : public ::testing::Test {
protected:
    TimingFields() {
        Quorvel::Standard::RegisterStandardAnimationComponents();
        Quorvel::Standard::RegisterStandardUiComponents();
        Quorvel::Standard::RegisterStandardPublishComponents();
    }

    /// The template "Title" whose child "Logo" carries `component` with its `field` at `value`.
    static Result<TemplateRef> LoadWith(const std::string& component, const std::string& field, const std::string& value) {
        // `value` goes in without quotes, so JSON reads a number: UIFadeAnimation, delayTime and
        // 600 give {"type": "UIFadeAnimation", "delayTime": 600}. Nothing is escaped, so the names
        // must hold no quotes or backslashes.
        const std::string fields = R"({"type": ")" + component + R"(", ")" + field + R"(": )" + value + "}";
        const Json document = Json::parse(R"({"name": "Title", "children": [{"name": "Logo", "components": [)" + fields + "]}]}");
        // The component sits on a child, so an error naming only the root or only "Logo" would not
        // match Place. The file name is a label for messages; the JSON is built in memory.
        return LoadTemplate(document, "Title", "framework/Title.json");
    }

    // The error's opening, up to the space before the offending value. It repeats the file and
    // object names used in LoadWith, so the two must change together.
    static std::string Place(const std::string& component, const std::string& field) {
        return "framework/Title.json: object 'Title/Logo', component '" + component + "', field '" + field + "': ";
    }
};

// Supplies the component and field from the current row. These helpers hide the base's functions
// of the same names, hence the qualified calls; they can be static because GetParam is.
class TimingField : public TimingFields, public ::testing::WithParamInterface<TimingCase> {
protected:
    static Result<TemplateRef> LoadWith(const std::string& value) {
        return TimingFields::LoadWith(GetParam().component, GetParam().field, value);
    }
    static std::string Place() { return TimingFields::Place(GetParam().component, GetParam().field); }
};

}  // namespace

TEST_P(TimingField, TakesTheEndsOfItsRange) {
    // Both ends belong to the range, so a strict comparison at either end would fail here.
    for (const std::string value : {"0", GetParam().most}) {
        Result<TemplateRef> loaded = LoadWith(value);
        EXPECT_TRUE(loaded) << value << ": " << loaded.ErrorText();
    }
}

TEST_P(TimingField, RefusesANegativeTimeNamingItsPath) {
    Result<TemplateRef> loaded = LoadWith("-0.5");
    // Stops the test if the value was accepted, since there would then be no error text to
    // examine.
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.ErrorText().find(Place() + "-0.5 is out of range: the field takes 0 to " + GetParam().most),
              std::string::npos)
        << loaded.ErrorText();
}

TEST_P(TimingField, RefusesATimeBeyondItsRangeNamingItsPath) {
    Result<TemplateRef> loaded = LoadWith("1e20");
    ASSERT_FALSE(loaded);
    // The content says 1e20 but the message is expected to say 1e+20: the error prints the parsed
    // number, not the source text.
    EXPECT_NE(loaded.ErrorText().find(Place() + "1e+20 is out of range: the field takes 0 to " + GetParam().most),
              std::string::npos)
        << loaded.ErrorText();
}

// Each of the 15 rows runs the three parameterised tests above, 45 in all. The case of a field
// name matters, as JSON keys are case-sensitive: AnimTime and animTime are different fields. Row
// names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Components, TimingField,
    ::testing::Values(TimingCase{"SimpleMoveAnimationAnimTime", "SimpleMoveAnimation", "AnimTime", "600"},
                      TimingCase{"SimpleMoveAnimationDelayTime", "SimpleMoveAnimation", "DelayTime", "600"},
                      TimingCase{"SimpleRotateAnimationAnimTime", "SimpleRotateAnimation", "AnimTime", "600"},
                      TimingCase{"SimpleScaleAnimationDelayTime", "SimpleScaleAnimation", "DelayTime", "600"},
                      TimingCase{"UIMoveAnimationDelayTime", "UIMoveAnimation", "delayTime", "600"},
                      TimingCase{"UIMoveAnimationAnimTime", "UIMoveAnimation", "animTime", "600"},
                      TimingCase{"UIScaleAnimationAnimTime", "UIScaleAnimation", "animTime", "600"},
                      TimingCase{"UIFadeAnimationDelayTime", "UIFadeAnimation", "delayTime", "600"},
                      TimingCase{"UIRotateAnimationAnimTime", "UIRotateAnimation", "animTime", "600"},
                      TimingCase{"UIBlinkAnimationDelayTime", "UIBlinkAnimation", "delayTime", "600"},
                      TimingCase{"UIBlinkAnimationIntervalTime", "UIBlinkAnimation", "intervalTime", "600"},
                      TimingCase{"UINumberAnimationAnimTime", "UINumberAnimation", "animTime", "600"},
                      TimingCase{"UINumberAnimationDelayTime", "UINumberAnimation", "delayTime", "600"},
                      TimingCase{"DesktopAdNetworkLoadDelay", "DesktopAdNetwork", "loadDelay", "600"},
                      TimingCase{"DesktopAdNetworkCloseDelay", "DesktopAdNetwork", "closeDelay", "600"}),
    Testing::CaseName());

// The scene chooses how long its splash stays up: any time of 0 or more.
TEST_F(TimingFields, TheSplashTakesAnyShowTimeOfZeroOrMore) {
    // 1e20, which every row above must refuse, has to load here. With no upper end to put in
    // `most`, this field cannot be a row of the table.
    for (const char* value : {"0", "60.5", "3600", "1e20"}) {
        Result<TemplateRef> loaded = LoadWith("LogoScreen", "showTime", value);
        EXPECT_TRUE(loaded) << value << ": " << loaded.ErrorText();
    }
    Result<TemplateRef> negative = LoadWith("LogoScreen", "showTime", "-0.5");
    ASSERT_FALSE(negative);
    // The match stops at "is out of range", leaving open how the message describes a range without
    // an upper end.
    EXPECT_NE(negative.ErrorText().find(Place("LogoScreen", "showTime") + "-0.5 is out of range"), std::string::npos)
        << negative.ErrorText();
}
