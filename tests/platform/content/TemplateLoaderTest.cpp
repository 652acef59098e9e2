/*
 * Checks how JSON templates become scene objects and what a bad template reports. Tests on Content
 * hand JSON text straight to Load, and their errors call it stages/stage1.json. Tests on
 * ContentFolder write files first and then open a ContentLibrary over that root, which templates
 * that refer to one another need. Good loads are followed by a look at the template's root or at a
 * copy placed in the scene, where references must have become real objects. Failed loads are
 * judged by their error text, or by what they leave in the scene and the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/content/ContentLibrary.h"
#include "platform/core/Layers.h"
#include "tests/common/CaseName.h"
#include "tests/platform/content/ContentFixtures.h"

using namespace Engine;
using namespace ContentTest;

namespace {

// References run both ways here: the root names its child 'Stage/Anchor' before that child appears
// in the text, and the child names the root. They can therefore be resolved only once the whole
// tree is known. The first wave leaves out its delay to show the default.
const char* const StageJson = R"({
  "name": "Stage",
  "components": [ { "type": "TestSpawner", "enemyCount": 7, "anchor": "Stage/Anchor",
                    "waves": [ { "count": 3 }, { "count": 4, "delay": 1.5 } ] } ],
  "children": [
    { "name": "Anchor", "layer": "Ground", "tag": "LoseArea", "position": [1, 2, 3], "rotation": [0, 90, 0],
      "components": [ { "type": "TestFollower", "spawner": "Stage", "target": "Stage/Anchor" } ] },
    { "name": "Off", "active": false }
  ]
})";

// `json` is refused with an error that holds `expected`.
struct LoadErrorCase {
    const char* name;
    // Full JSON text of one template, not a file name.
    const char* json;
    // A fragment is enough, because the test searches for it within the error text.
    const char* expected;
};
class ContentLoadError : public Content, public ::testing::WithParamInterface<LoadErrorCase> {};

struct LayerCase {
    const char* name;
    // Raw JSON, placed in the template without quotes. Where `loads` is true it also goes through
    // std::stoi, so it must then be a plain decimal number that fits an int.
    const char* layer;
    bool loads;
};
class ContentNumericLayer : public Content, public ::testing::WithParamInterface<LayerCase> {};

}  // namespace

TEST_F(Content, LoadsObjectsComponentsAndReferences) {
    Result<TemplateRef> loaded = Load(StageJson);
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    SceneObject& stage = scene.Instantiate(*loaded.Value(), Vec3(0), IdentityQuat());
    Spawner* spawner = stage.GetComponent<Spawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->enemyCount, 7);
    EXPECT_FLOAT_EQ(spawner->speed, 2.5f) << "unset fields keep their defaults";
    ASSERT_EQ(spawner->waves.size(), 2u);
    // The first wave sets only its count, so 0.5 must come from the record's own default, while
    // the second wave overrides it with 1.5.
    EXPECT_FLOAT_EQ(spawner->waves[0].delay, 0.5f);
    EXPECT_FLOAT_EQ(spawner->waves[1].delay, 1.5f);
    SceneObject& anchor = stage.GetTransform().GetChild(0)->Object();
    // Comparing addresses proves that the reference points into this instance and not at the
    // template's own Anchor.
    EXPECT_EQ(spawner->anchor.Get(), &anchor);
    EXPECT_EQ(anchor.Layer(), Layers::Ground);
    EXPECT_EQ(anchor.Tag(), "LoseArea");
    EXPECT_EQ(anchor.GetTransform().LocalPosition(), Vec3(1, 2, 3));
    // A quarter turn about y carries a forward of +z onto +x, so x is 1 up to rounding in the
    // rotation, hence the tolerance.
    EXPECT_NEAR(anchor.GetTransform().Forward().x, 1.0f, 1e-5f);
    // The JSON path 'Stage' names only an object. The type of the field decides which component is
    // taken from it, here the Spawner on the root.
    EXPECT_EQ(anchor.GetComponent<Follower>()->spawner.Get(), spawner);
    EXPECT_FALSE(stage.GetTransform().GetChild(1)->Object().ActiveSelf());
}

TEST_P(ContentLoadError, NamesFileObjectPathAndField) {
    Result<TemplateRef> loaded = Load(GetParam().json);
    // Must stop the test here, since the error text below has a meaning only for a failed load.
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.ErrorText().find(GetParam().expected), std::string::npos) << loaded.ErrorText();
}

// The first case spells out the whole message: file, object path from the root, component, field
// and the offending value. The others hold just the part that differs. Positions in lists count
// from zero, so the 2.5 in the second wave is reported as 'waves[1].count'. 3000000000 is a whole
// number but lies above 2147483647, the largest 32-bit int, and so gets the range message instead
// of 'expected an integer'.
INSTANTIATE_TEST_SUITE_P(
    Fields, ContentLoadError,
    ::testing::Values(
        LoadErrorCase{"TextForAnInteger",
                      R"({"name": "Stage", "children": [{"name": "Gen", "components": [{"type": "TestSpawner", "enemyCount": "many"}]}]})",
                      "stages/stage1.json: object 'Stage/Gen', component 'TestSpawner', field 'enemyCount': expected an integer, got "
                      "the text \"many\""},
        LoadErrorCase{"UnknownField", R"({"name": "Stage", "components": [{"type": "TestSpawner", "speedy": 1}]})",
                      "object 'Stage', component 'TestSpawner', field 'speedy': unknown field"},
        LoadErrorCase{"UnknownComponentType", R"({"name": "Stage", "components": [{"type": "NoSuchThing"}]})",
                      "object 'Stage': unknown component type 'NoSuchThing'"},
        LoadErrorCase{"PathToNoObject", R"({"name": "Stage", "components": [{"type": "TestSpawner", "anchor": "Stage/Missing"}]})",
                      "field 'anchor': no object at path 'Stage/Missing'"},
        LoadErrorCase{"ObjectWithoutTheComponent", R"({"name": "Stage", "components": [{"type": "TestFollower", "spawner": "Stage"}]})",
                      "field 'spawner': object 'Stage' has no TestSpawner component"},
        LoadErrorCase{"FractionInARecordInAList",
                      R"({"name": "Stage", "components": [{"type": "TestSpawner", "waves": [{"count": 1}, {"count": 2.5}]}]})",
                      "field 'waves[1].count': expected an integer"},
        LoadErrorCase{"UnknownLayerName", R"({"name": "Stage", "layer": "Lava"})", "object 'Stage', field 'layer': unknown layer \"Lava\""},
        LoadErrorCase{"PositionOfTwoNumbers", R"({"name": "Stage", "position": [1, 2]})", "field 'position': expected a list of 3 numbers"},
        LoadErrorCase{"UnknownObjectProperty", R"({"name": "Stage", "colour": "red"})", "field 'colour': unknown object property"},
        LoadErrorCase{"TemplateInAPlainReference", R"({"name": "Stage", "components": [{"type": "TestSpawner", "enemy": "Boss"}]})",
                      "field 'enemy': templates cannot be referred to here"},
        LoadErrorCase{"IntegerBeyondAnInt", R"({"name": "Stage", "components": [{"type": "TestSpawner", "enemyCount": 3000000000}]})",
                      "field 'enemyCount': integer out of range"}),
    Testing::CaseName());

TEST_P(ContentNumericLayer, RunsFromZeroToThirtyOne) {
    // The layer is spliced in unquoted, so the loader sees a JSON number and takes the numeric
    // route, not the lookup of a layer name. It sits on a child so that the error also has to give
    // the path 'Stage/Rock'.
    Result<TemplateRef> loaded = Load(std::string(R"({"name": "Stage", "children": [{"name": "Rock", "layer": )") + GetParam().layer + "}]}");
    if (GetParam().loads) {
        ASSERT_TRUE(loaded) << loaded.ErrorText();
        EXPECT_EQ(loaded.Value()->Root()->GetTransform().GetChild(0)->Object().Layer(), std::stoi(GetParam().layer));
        return;
    }
    ASSERT_FALSE(loaded);
    // The text after the field name is left open, as the refused numbers need not share one
    // wording.
    EXPECT_NE(loaded.ErrorText().find("stages/stage1.json: object 'Stage/Rock', field 'layer': "), std::string::npos)
        << loaded.ErrorText();
}

// 0 and 31 are the ends of the accepted range, and 32 and -1 are their nearest neighbours outside.
// 4294967296 is 2 to the power 32: cut down to 32 bits it would become 0, a valid layer, so it
// passes only if the range is checked before the number is narrowed.
INSTANTIATE_TEST_SUITE_P(Numbers, ContentNumericLayer,
                         ::testing::Values(LayerCase{"Zero", "0", true}, LayerCase{"ThirtyOne", "31", true},
                                           LayerCase{"ThirtyTwo", "32", false}, LayerCase{"MinusOne", "-1", false},
                                           LayerCase{"BeyondAnUnsigned", "4294967296", false}),
                         Testing::CaseName());

// Siblings may share a name, but a reference through that name is ambiguous
// and must not silently take one of them.
TEST_F(Content, AReferenceThroughASharedPathIsAnError) {
    // Each Leaf is the only one under its own parent, yet 'Stage/Twin/Leaf' still fits two objects
    // because the step above it is shared. Solo is the one child whose path is unique.
    const std::string twins = R"("children": [{"name": "Twin", "children": [{"name": "Leaf"}]}, {"name": "Solo"},
                                             {"name": "Twin", "children": [{"name": "Leaf"}]}])";
    struct Case {
        const char* target;
        const char* expected;
    };
    const Case cases[] = {
        {"Stage/Twin", "the path 'Stage/Twin' names more than one object"},
        {"Stage/Twin/Leaf", "the path 'Stage/Twin/Leaf' names more than one object"},
    };
    for (const Case& c : cases) {
        Result<TemplateRef> loaded =
            Load(R"({"name": "Stage", "components": [{"type": "TestFollower", "target": ")" + std::string(c.target) + R"("}], )" + twins + "}");
        ASSERT_FALSE(loaded) << c.target;
        // Compares the whole message, so nothing may be added before the file name or after the
        // reason.
        EXPECT_EQ(loaded.ErrorText(),
                  std::string("stages/stage1.json: object 'Stage', component 'TestFollower', field 'target': ") + c.expected);
    }
    // The same twins do no harm as long as no reference goes through their name: duplicates alone
    // are not an error.
    Result<TemplateRef> unique =
        Load(R"({"name": "Stage", "components": [{"type": "TestFollower", "target": "Stage/Solo"}], )" + twins + "}");
    ASSERT_TRUE(unique) << unique.ErrorText();
    EXPECT_EQ(unique.Value()->Root()->GetComponent<Follower>()->target->Name(), "Solo");
}

// Neither entry gives a name of its own, so both copies keep 'Runner' from the template's root and
// 'Group/Runner' fits two objects. The ambiguity arises only after the copies are put in place,
// and Group.json, which holds the reference, is the file blamed.
TEST_F(ContentFolder, TwoCopiesOfATemplateShareTheirPath) {
    Write("Runner.json", R"({"name": "Runner"})");
    Write("Group.json", R"({"name": "Group", "components": [{"type": "TestFollower", "target": "Group/Runner"}],
                            "children": [{"template": "Runner"}, {"template": "Runner"}]})");
    ContentLibrary library(root);
    Result<TemplateRef> group = library.Get("Group");
    ASSERT_FALSE(group);
    EXPECT_NE(group.ErrorText().find("Group.json: object 'Group', component 'TestFollower', field 'target': the path "
                                     "'Group/Runner' names more than one object"),
              std::string::npos)
        << group.ErrorText();
}

TEST_F(Content, FailedLoadLeavesNothingBehind) {
    const std::size_t objects = scene.ObjectCount();
    // The fault sits in the second child, so objects made for the root or for A would raise the
    // count if a failed load left them in the scene.
    Result<TemplateRef> loaded = Load(R"({"name": "Stage", "children": [{"name": "A"}, {"name": "B",
        "components": [{"type": "TestSpawner", "loop": 1}]}]})");
    EXPECT_FALSE(loaded);
    EXPECT_EQ(scene.ObjectCount(), objects);
    EXPECT_TRUE(log.Lines().empty()) << "an expected failure is a result, not a crash or log noise";
}

TEST_F(ContentFolder, TemplatesReferToOtherTemplatesByName) {
    Write("Runner.json", R"({"name": "Runner", "components": [{"type": "TestFollower"}]})");
    // The file lies in a subfolder, yet it is asked for below as plain 'Stage1': the library finds
    // templates by name without their folder.
    Write("stages/Stage1.json", R"({"name": "Stage1", "components": [{"type": "TestSpawner", "enemy": "Runner"}]})");
    ContentLibrary library(root);
    Result<TemplateRef> stage = library.Get("Stage1");
    ASSERT_TRUE(stage) << stage.ErrorText();
    Spawner* spawner = stage.Value()->Root()->GetComponent<Spawner>();
    ASSERT_TRUE(spawner->enemy);
    EXPECT_EQ(spawner->enemy->Name(), "Runner");
    // Both sides must be the same template object. Loading Runner.json a second time would give an
    // equal but separate one and fail here.
    EXPECT_EQ(library.Get("Runner").Value(), spawner->enemy) << "templates are cached";
    EXPECT_TRUE(library.Validate().empty());
}

TEST_F(ContentFolder, ValidateReportsEveryBrokenFile) {
    // This file gives no name, and its only fault is that loading it would require itself again.
    // Without a check for such cycles the load would never come to an end.
    Write("Loop.json", R"({"components": [{"type": "TestSpawner", "enemy": "Loop"}]})");
    Write("stages/Bad.json", R"({"name": "Bad", "components": [{"type": "TestSpawner", "enemy": "Nobody"}]})");
    // The text stops after the colon, so no name can be read from it. The object 'Broken' in the
    // expected message matches the file's name instead.
    Write("stages/Broken.json", R"({"name": )");
    Write("Good.json", R"({"name": "Good"})");
    ContentLibrary library(root);
    const std::vector<std::string> errors = library.Validate();
    // Four files are written and three are broken. Good.json must add no entry, and one failure
    // must not keep the files after it from being checked.
    ASSERT_EQ(errors.size(), 3u);
    // The errors are joined so that the checks below do not depend on the order in which the files
    // are visited.
    std::string all;
    for (const std::string& e : errors) all += e + "\n";
    EXPECT_NE(all.find("Bad.json: object 'Bad', component 'TestSpawner', field 'enemy': no template named 'Nobody'"),
              std::string::npos) << all;
    EXPECT_NE(all.find("template 'Loop' refers to itself"), std::string::npos) << all;
    EXPECT_NE(all.find("Broken.json: object 'Broken', field 'name': not valid JSON"), std::string::npos) << all;
}

TEST_F(ContentFolder, ObjectsCanBeCopiesOfOtherTemplates) {
    // The anchor path starts at the template's own root, 'Runner', and has to keep working when a
    // copy gets another name or parent.
    Write("Runner.json", R"({"name": "Runner", "tag": "Enemy", "components": [{"type": "TestSpawner", "anchor": "Runner/Feet"}],
                             "children": [{"name": "Feet"}]})");
    // The first copy is renamed and the second is not, which gives them distinct paths. The
    // follower can then reach inside the first copy through its new name, 'Group/Left/Feet'.
    Write("Group.json", R"({"name": "Group", "children": [
        {"template": "Runner", "name": "Left", "position": [-1, 0, 0]},
        {"template": "Runner", "position": [1, 0, 0]},
        {"name": "Leader", "components": [{"type": "TestFollower", "target": "Group/Left/Feet"}]}]})");
    ContentLibrary library(root);
    Result<TemplateRef> group = library.Get("Group");
    ASSERT_TRUE(group) << group.ErrorText();
    SceneObject& copy = scene.Instantiate(*group.Value(), Vec3(0), IdentityQuat());
    SceneObject& left = copy.GetTransform().GetChild(0)->Object();
    SceneObject& right = copy.GetTransform().GetChild(1)->Object();
    EXPECT_EQ(left.Name(), "Left");
    EXPECT_EQ(right.Name(), "Runner");
    // An entry replaces only what it states. Left changes its name and position, so the tag still
    // comes from Runner.json.
    EXPECT_EQ(left.Tag(), "Enemy");
    EXPECT_EQ(right.GetTransform().LocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(left.GetComponent<Spawner>()->anchor.Get(), &left.GetTransform().GetChild(0)->Object())
        << "references inside the copied template point into each copy";
    EXPECT_EQ(right.GetComponent<Spawner>()->anchor.Get(), &right.GetTransform().GetChild(0)->Object());
    SceneObject& leader = copy.GetTransform().GetChild(2)->Object();
    // This reference was written in Group.json but ends inside a copy of Runner.json, and it must
    // follow the instance made in the scene.
    EXPECT_EQ(leader.GetComponent<Follower>()->target.Get(), &left.GetTransform().GetChild(0)->Object());
}
