/*
 * Content can bind an event to operations of other components by object path, component type and
 * operation name. The tests load a tower with a bell, instantiate it, ring the bell through its
 * event and read the counters to see which operation ran on which object. They also check that
 * each unusable binding is refused on loading with an error naming its part, and that a binding
 * follows its target into a copy if the target was copied too.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/content/ContentLibrary.h"
#include "tests/platform/content/ContentFixtures.h"

using namespace Engine;
using namespace ContentTest;

namespace {

// A tower whose bell is bound to `onRing`; Left carries a counter, Right a tally counter.
std::string Tower(const std::string& onRing) {
    // `onRing` goes into the text as raw JSON, so a test can pass one binding, a list of them or
    // something that is no binding at all.
    return R"({"name": "Tower", "components": [{"type": "TestBell", "onRing": )" + onRing + R"(}],
               "children": [{"name": "Left", "components": [{"type": "TestCounter"}]},
                            {"name": "Right", "components": [{"type": "TestTallyCounter"}]}]})";
}

// Children are counted in the order the content lists them: 0 is Left and 1 is Right in the tower
// above.
SceneObject& Child(SceneObject& object, int index) { return object.GetTransform().GetChild(index)->Object(); }

}  // namespace

TEST_F(Content, BoundOperationsRunWhenTheEventFiresBesideCodeListeners) {
    Result<TemplateRef> loaded = Load(Tower(R"([{"object": "Tower/Left", "component": "TestCounter", "operation": "Add"},
        {"object": "Tower/Right", "component": "TestTallyCounter", "operation": "AddTen"},
        {"object": "Tower/Left", "component": "TestCounter", "operation": "Add"}])"));
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    SceneObject& tower = scene.Instantiate(*loaded.Value(), Vec3(0), IdentityQuat());
    Bell& bell = *tower.GetComponent<Bell>();
    Counter& left = *Child(tower, 0).GetComponent<Counter>();
    // Right carries a TallyCounter, which is found here through its base type.
    Counter& right = *Child(tower, 1).GetComponent<Counter>();
    int heardInCode = 0;
    bell.onRing.Add([&] { ++heardInCode; }, nullptr);
    // Three bindings and one listener in code. The bindings are already connected, since
    // instantiating the tower has woken the bell.
    EXPECT_EQ(bell.onRing.Count(), 4u) << "the event holds the bound listeners and the one added in code";

    bell.onRing.Invoke();
    EXPECT_EQ(left.count, 2) << "a binding listed twice runs twice";
    EXPECT_EQ(right.count, 10) << "a derived type offers the operations of its base";
    EXPECT_EQ(heardInCode, 1);

    scene.Destroy(Child(tower, 0));
    // The frame completes the destruction, so the next ring must get by without Left.
    Frame();
    bell.onRing.Invoke();
    EXPECT_EQ(right.count, 20);
    // Of four listeners the two bound to Left are gone. The binding to Right, which has just
    // raised its count from 10 to 20, and the one added in code remain.
    EXPECT_EQ(bell.onRing.Count(), 2u) << "the bindings to a destroyed target are dropped";
}

TEST_F(Content, ABindingThatCannotBeResolvedIsAnErrorNamingTheField) {
    struct Case {
        const char* onRing;
        const char* expected;
    };
    // The cases go through object, component and operation in turn. Right's TallyCounter does not
    // answer to 'TestCounter', so a binding must name the exact type, although GetComponent finds
    // it by its base. Operation names are case-sensitive: 'add' is not 'Add'. A single binding is
    // called 'onRing' in the error and one in a list 'onRing[1]'. A missing key, an unknown key
    // and a plain text are refused as well.
    const Case cases[] = {
        {R"({"object": "Tower/Middle", "component": "TestCounter", "operation": "Add"})",
         "stages/stage1.json: object 'Tower', component 'TestBell', field 'onRing.object': no object at path 'Tower/Middle'"},
        {R"({"object": "Tower/Left", "component": "TestGong", "operation": "Add"})",
         "field 'onRing.component': unknown component type 'TestGong'"},
        {R"({"object": "Tower/Right", "component": "TestCounter", "operation": "Add"})",
         "field 'onRing.component': object 'Tower/Right' has no TestCounter component"},
        {R"({"object": "Tower/Left", "component": "TestCounter", "operation": "Subtract"})",
         "field 'onRing.operation': TestCounter has no operation 'Subtract': it offers Add, AddTen"},
        {R"({"object": "Tower", "component": "TestBell", "operation": "Ring"})",
         "field 'onRing.operation': TestBell has no operation 'Ring': it offers none"},
        {R"([{"object": "Tower/Left", "component": "TestCounter", "operation": "Add"},
             {"object": "Tower/Left", "component": "TestCounter", "operation": "add"}])",
         "field 'onRing[1].operation': TestCounter has no operation 'add'"},
        {R"({"object": "Tower/Left", "component": "TestCounter"})", "field 'onRing.operation': missing: the field is required"},
        {R"({"object": "Tower/Left", "component": "TestCounter", "operation": "Add", "times": 2})",
         "field 'onRing.times': unknown field"},
        {R"("Tower/Left")", "field 'onRing': expected a binding {\"object\", \"component\", \"operation\"}, got the text"},
    };
    for (const Case& c : cases) {
        Result<TemplateRef> loaded = Load(Tower(c.onRing));
        ASSERT_FALSE(loaded) << c.onRing;
        EXPECT_NE(loaded.ErrorText().find(c.expected), std::string::npos) << loaded.ErrorText();
    }
}

// Towers copied into a town, and copies of the live towers (as the object
// pool makes them), each ring their own counter; a bell copied without its
// counter keeps ringing the original.
TEST_F(ContentFolder, CopiesBindIntoTheCopiedTree) {
    // The binding names its target by the path within this file. In the town the copies are called
    // North and South, and 'Tower' must still find the root of each.
    Write("Tower.json", R"({"name": "Tower", "components": [{"type": "TestCounter"}],
        "children": [{"name": "Bell", "components": [
            {"type": "TestBell", "onRing": {"object": "Tower", "component": "TestCounter", "operation": "Add"}}]}]})");
    Write("Town.json", R"({"name": "Town", "children": [{"template": "Tower", "name": "North"}, {"template": "Tower", "name": "South"}]})");
    ContentLibrary library(root);
    Result<TemplateRef> town = library.Get("Town");
    ASSERT_TRUE(town) << town.ErrorText();
    SceneObject& live = scene.Instantiate(*town.Value(), Vec3(0), IdentityQuat());
    SceneObject& north = Child(live, 0);
    SceneObject& south = Child(live, 1);
    // The bell is the first child of a tower, and the counter sits on the tower itself.
    const auto ring = [](SceneObject& tower) { Child(tower, 0).GetComponent<Bell>()->onRing.Invoke(); };
    const auto count = [](SceneObject& tower) { return tower.GetComponent<Counter>()->count; };

    ring(north);
    EXPECT_EQ(count(north), 1);
    EXPECT_EQ(count(south), 0) << "each copy of the template rings its own counter";

    SceneObject& pooled = scene.Instantiate(north);
    ring(pooled);
    // North had already counted 1, yet the copy shows 1 and not 2: `count` is not a described
    // field, so the copied counter starts again from 0.
    EXPECT_EQ(count(pooled), 1);
    EXPECT_EQ(count(north), 1) << "a copy of a live object rings the copy's counter";

    // Only the bell is copied, and its target, the tower South, lies outside the copied tree.
    // Ringing the copy therefore raises South's count from 0 to 1.
    SceneObject& loneBell = scene.Instantiate(Child(south, 0));
    loneBell.GetComponent<Bell>()->onRing.Invoke();
    EXPECT_EQ(count(south), 1) << "a target outside the copied tree stays where it was";
}
