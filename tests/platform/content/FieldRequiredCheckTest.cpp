// Required fields must be given by the content that describes their object,
// and a field's own check refuses the values it finds wrong; both errors name
// the field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/CaseName.h"
#include "tests/platform/content/ContentFixtures.h"

using namespace Engine;

namespace {

std::string NotSecure(const std::string& address) {
    // rfind from position 0 can match only at the very start, so this tests for the prefix. An
    // empty result means the value is accepted, and any other text becomes the end of the error.
    return address.rfind("https://", 0) == 0 ? std::string() : "'" + address + "' is not an https address";
}

/// A span of hours whose check needs both of its parts.
struct Opening {
    int from = 0;
    int until = 0;
    static void Describe(FieldList<Opening>& f) {
        // Required applies wherever the record is used, on its own as in `hours` or in a list as
        // in `breaks`.
        f.Field("from", &Opening::from).Required();
        f.Field("until", &Opening::until).Required();
    }
};

std::string Backwards(const Opening& opening) {
    // Equal hours pass. From 17 until 9 gives "closes at 9 before it opens at 17".
    return opening.until >= opening.from ? std::string()
                                         : "closes at " + std::to_string(opening.until) + " before it opens at " +
                                               std::to_string(opening.from);
}

class Shop : public Component {
public:
    static constexpr std::string_view TypeName = "TestShop";
    std::string home;
    std::string motto;
    Opening hours;
    std::vector<Opening> breaks;
    static void Describe(FieldList<Shop>& f) {
        f.Field("home", &Shop::home).Required().Check(NotSecure);
        f.Field("motto", &Shop::motto, "open late");
        // The check gets the finished record, not its parts one at a time, since it has to compare
        // them.
        f.Field("hours", &Shop::hours).Required().Check(Backwards);
        // The list itself may be left out, but each entry given must have both of its hours.
        f.Field("breaks", &Shop::breaks);
    }
};

// The base's rules hold in a derived component.
class Kiosk : public Shop {
public:
    static constexpr std::string_view TypeName = "TestKiosk";
    int stands;
    static void Describe(FieldList<Kiosk>& f) {
        // Takes over Shop's fields together with their Required marks and checks, so a kiosk
        // without a home is refused too.
        f.Base<Shop>();
        f.Field("stands", &Kiosk::stands, 2);
    }
};

// Both constants are single fields without braces or commas, so that a case can join them or leave
// one out.
constexpr const char* kHome = R"("home": "https://shop.example.org")";
constexpr const char* kHours = R"("hours": {"from": 9, "until": 17})";

class FieldRules : public ContentTest::Content {
protected:
    // The fixture is built anew for each test, so the two types are registered again each time,
    // before anything is loaded.
    FieldRules() {
        RegisterComponent<Shop>();
        RegisterComponent<Kiosk>();
    }
    // Takes the component as a whole JSON object, such as ShopWith makes, and puts it on an object
    // named Street.
    Result<TemplateRef> LoadShop(const std::string& component) {
        return Load(R"({"name": "Street", "components": [)" + component + "]}");
    }
};

struct RefusedCase {
    const char* name;
    // Holds its own text because ShopWith puts it together at run time.
    std::string component;
    const char* expected;
};
class FieldRulesRefuse : public FieldRules, public ::testing::WithParamInterface<RefusedCase> {};

// `fields` must not be empty: the comma after the type is always written, and nothing behind it
// would make the JSON invalid.
std::string ShopWith(const std::string& type, const std::string& fields) {
    return R"({"type": ")" + type + R"(", )" + fields + "}";
}

}  // namespace

TEST_F(FieldRules, ContentGivingEveryRequiredFieldLoadsAndOptionalOnesKeepTheirDefaults) {
    Result<TemplateRef> loaded = LoadShop(ShopWith("TestShop", std::string(kHome) + ", " + kHours));
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    const Shop* shop = loaded.Value()->Root()->GetComponent<Shop>();
    EXPECT_EQ(shop->home, "https://shop.example.org");
    // Neither the motto nor the breaks were given. The motto has its described default, and the
    // breaks, being optional, do not stop the load.
    EXPECT_EQ(shop->motto, "open late");
    EXPECT_EQ(shop->hours.from, 9);
    EXPECT_EQ(shop->hours.until, 17);
}

TEST_P(FieldRulesRefuse, WithAnErrorNamingTheField) {
    Result<TemplateRef> loaded = LoadShop(GetParam().component);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.ErrorText().find(GetParam().expected), std::string::npos) << loaded.ErrorText();
}

// Each case breaks one rule and keeps the rest, so the error can only come from that rule. An
// opening from 9 without its end must be reported as a missing field. If the check ran on it
// first, `until` would still be 0 and the error would speak of closing before opening. Fields
// inside a record are named through it, 'hours.until' or 'breaks[1].from', while a failed check on
// the whole record names just 'hours'. The kiosk cases show the base's rules under the derived
// type's name.
INSTANTIATE_TEST_SUITE_P(
    Content, FieldRulesRefuse,
    ::testing::Values(
        RefusedCase{"RequiredFieldLeftOut", ShopWith("TestShop", kHours),
                    "stages/stage1.json: object 'Street', component 'TestShop', field 'home': missing: the field is required"},
        RefusedCase{"RequiredFieldOfARecordLeftOut", ShopWith("TestShop", std::string(kHome) + R"(, "hours": {"from": 9})"),
                    "field 'hours.until': missing: the field is required"},
        RefusedCase{"RequiredFieldOfARecordInAList",
                    ShopWith("TestShop", std::string(kHome) + ", " + kHours + R"(, "breaks": [{"from": 12, "until": 13}, {"until": 15}])"),
                    "field 'breaks[1].from': missing: the field is required"},
        RefusedCase{"RequiredFieldOfABaseLeftOut", ShopWith("TestKiosk", std::string(kHours) + R"(, "stands": 4)"),
                    "component 'TestKiosk', field 'home': missing: the field is required"},
        RefusedCase{"CheckRefusesTheValue", ShopWith("TestShop", std::string(R"("home": "http://shop.example.org", )") + kHours),
                    "field 'home': 'http://shop.example.org' is not an https address"},
        RefusedCase{"CheckOfABaseRefusesTheValue", ShopWith("TestKiosk", std::string(R"("home": "shop.example.org", )") + kHours),
                    "component 'TestKiosk', field 'home': 'shop.example.org' is not an https address"},
        RefusedCase{"CheckSeesTheWholeRecord", ShopWith("TestShop", std::string(kHome) + R"(, "hours": {"from": 17, "until": 9})"),
                    "field 'hours': closes at 9 before it opens at 17"}),
    Testing::CaseName());
