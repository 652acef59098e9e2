// Numeric fields take only the values of their declared range, and only
// numbers their type can hold.

#include <gtest/gtest.h>

#include <string>

#include "tests/common/AssertHookGuard.h"
#include "tests/common/CaseName.h"
#include "tests/platform/content/ContentFixtures.h"

using namespace Engine;
using namespace ContentTest;

namespace {

// A plain record for trying out field descriptions directly, without a component or any content.
struct Probe {
    int count = 0;
    float rate = 0.0f;
};

struct InsideCase {
    const char* name;
    // Goes into the component's text right after its type, so it is a run of keys and values
    // without braces.
    const char* fields;
    int enemyCount;
    float speed;
};
// Content is already a test fixture, so only the parameter interface is added. TestWithParam would
// bring in a second ::testing::Test base.
class ContentInRange : public Content, public ::testing::WithParamInterface<InsideCase> {};

// `component` is refused with an error that holds `expected`.
struct OutsideCase {
    const char* name;
    // The whole component as JSON, since the cases differ in type too.
    const char* component;
    const char* expected;
};
class ContentOutOfRange : public Content, public ::testing::WithParamInterface<OutsideCase> {};

}  // namespace

TEST_P(ContentInRange, LoadsAsGiven) {
    const InsideCase& c = GetParam();
    Result<TemplateRef> loaded = Load(std::string(R"({"name": "Stage", "components": [{"type": "TestSpawner", )") + c.fields + "}]}");
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    // Read from the template itself; no instance is needed to see the loaded values.
    const Spawner* spawner = loaded.Value()->Root()->GetComponent<Spawner>();
    EXPECT_EQ(spawner->enemyCount, c.enemyCount);
    EXPECT_FLOAT_EQ(spawner->speed, c.speed);
}

// Least and Most are the ends of the declared ranges, 1 to 50 and 0.5 to 10, and both ends must
// load.
INSTANTIATE_TEST_SUITE_P(Values, ContentInRange,
                         ::testing::Values(InsideCase{"Least", R"("enemyCount": 1, "speed": 0.5)", 1, 0.5f},
                                           InsideCase{"Most", R"("enemyCount": 50, "speed": 10)", 50, 10.0f},
                                           InsideCase{"Between", R"("enemyCount": 17, "speed": 3.25)", 17, 3.25f}),
                         Testing::CaseName());

TEST_F(Content, TheLargestFloatsLoadInAFieldWithoutARange) {
    // The largest float is about 3.4028e38, so 3.4e38 still fits with either sign. The offset has
    // no range that could refuse it first.
    Result<TemplateRef> largest = Load(R"({"name": "Stage", "components": [{"type": "TestSpawner", "offset": [0, 3.4e38, -3.4e38]}]})");
    ASSERT_TRUE(largest) << largest.ErrorText();
    EXPECT_FLOAT_EQ(largest.Value()->Root()->GetComponent<Spawner>()->offset.y, 3.4e38f);
    EXPECT_FLOAT_EQ(largest.Value()->Root()->GetComponent<Spawner>()->offset.z, -3.4e38f);
}

TEST_P(ContentOutOfRange, IsAnErrorNamingTheField) {
    Result<TemplateRef> loaded = Load(std::string(R"({"name": "Stage", "components": [)") + GetParam().component + "]}");
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.ErrorText().find(GetParam().expected), std::string::npos) << loaded.ErrorText();
}

// The first case spells out the full place and the others only the part that matters to them.
// 1e308 is a valid double, so the parser lets it through and the field has to refuse it. Speed has
// a range that would refuse it as well, but the error must be the one about size. The numbers
// appear as they print, 1e+308 for 1e308, and not as written. Vector parts and records in lists
// are named by index, as in 'offset[1]' and 'waves[1].delay'.
INSTANTIATE_TEST_SUITE_P(
    Values, ContentOutOfRange,
    ::testing::Values(
        OutsideCase{"CountOneUnderTheLeast", R"({"type": "TestSpawner", "enemyCount": 0})",
                    "stages/stage1.json: object 'Stage', component 'TestSpawner', field 'enemyCount': 0 is out of range: the field "
                    "takes 1 to 50"},
        OutsideCase{"CountOneOverTheMost", R"({"type": "TestSpawner", "enemyCount": 51})",
                    "field 'enemyCount': 51 is out of range: the field takes 1 to 50"},
        OutsideCase{"CountFarOver", R"({"type": "TestSpawner", "enemyCount": 2000000000})",
                    "field 'enemyCount': 2000000000 is out of range"},
        OutsideCase{"SpeedJustUnder", R"({"type": "TestSpawner", "speed": 0.49})",
                    "field 'speed': 0.49 is out of range: the field takes 0.5 to 10"},
        OutsideCase{"SpeedJustOver", R"({"type": "TestSpawner", "speed": 10.01})", "field 'speed': 10.01 is out of range"},
        OutsideCase{"SpeedNegative", R"({"type": "TestSpawner", "speed": -2})", "field 'speed': -2 is out of range"},
        // A base's ranges hold in the derived component.
        OutsideCase{"BaseRangeInADerivedComponent", R"({"type": "TestFastSpawner", "speed": 11})",
                    "component 'TestFastSpawner', field 'speed': 11 is out of range"},
        // And inside records in lists.
        OutsideCase{"InARecordInAList", R"({"type": "TestSpawner", "waves": [{"delay": 1}, {"delay": -0.5}]})",
                    "field 'waves[1].delay': -0.5 is out of range: the field takes 0 to 60"},
        // Numbers a float cannot hold are refused before any range.
        OutsideCase{"NoFloatHoldsItBeforeTheRange", R"({"type": "TestSpawner", "speed": 1e308})",
                    "field 'speed': the number 1e+308 is too large"},
        OutsideCase{"NoFloatHoldsItNegative", R"({"type": "TestFastSpawner", "boost": -1e39})",
                    "field 'boost': the number -1e+39 is too large"},
        OutsideCase{"NoFloatHoldsItInAVector", R"({"type": "TestSpawner", "offset": [0, 1e39, 0]})",
                    "field 'offset[1]': the number 1e+39 is too large"}),
    Testing::CaseName());

TEST(FieldRange, TheRangeMustHoldTheDefault) {
    // While the guard is in place a failed assertion throws AssertionFailure, which lets the test
    // catch it.
    Testing::AssertHookGuard guard;
    FieldList<Probe> list;
    // 9 lies just below the range and 21 in the next line just above it.
    EXPECT_THROW(list.Field("count", &Probe::count, 9).Range(10, 20), Testing::AssertionFailure);
    EXPECT_THROW(list.Field("count", &Probe::count, 21).Range(10, 20), Testing::AssertionFailure);
    // The ends are the wrong way round, so no default could lie within them.
    EXPECT_THROW(list.Field("rate", &Probe::rate, 1.0f).Range(2.0f, 0.0f), Testing::AssertionFailure);
    // A default equal to either end is allowed: 10 is the least here, and 0.25 the most below.
    EXPECT_NO_THROW(list.Field("count", &Probe::count, 10).Range(10, 20));
    EXPECT_NO_THROW(list.Field("rate", &Probe::rate, 0.25f).Range(0.0f, 0.25f));
}
