// Reading content text: what the parser refuses, and that its errors name the
// place in the content as load errors do.

#include <gtest/gtest.h>

#include <string>

#include "platform/content/ContentParser.h"
#include "tests/common/CaseName.h"

using namespace Engine;

namespace {

// `depth` lists or objects, each inside the one before.
std::string Nested(int depth, bool objects) {
    std::string text;
    // Each object but the innermost is the value of key "a" in the one around it: Nested(2, true)
    // is {"a": {}} and Nested(2, false) is [[]].
    for (int i = 0; i < depth; ++i) text += objects ? (i + 1 < depth ? R"({"a": )" : "{") : "[";
    for (int i = 0; i < depth; ++i) text += objects ? "}" : "]";
    return text;
}

// The last argument stands in for the root's name in errors while the text has given none, as the
// cases with 'Stage1/B' and the empty text show.
Result<Json> Parse(const std::string& text) { return ParseContent(text, "stages/Stage1.json", "Stage1"); }

// `text` is refused with an error that holds `expected`.
struct ErrorCase {
    const char* name;
    // Owns its text because one case puts a number of 401 digits together at run time.
    std::string text;
    // Only a part of the message, so a case may leave off the file name or the tail.
    std::string expected;
};
class ContentParserError : public ::testing::TestWithParam<ErrorCase> {};

}  // namespace

TEST(ContentParser, ReadsADocument) {
    Result<Json> parsed = Parse(R"({"name": "Stage", "children": [{"name": "Gen", "position": [1, -2.5, 3e2]}],
                                    "objects": [], "on": true, "none": null, "big": 18446744073709551615})");
    ASSERT_TRUE(parsed) << parsed.ErrorText();
    const Json& document = parsed.Value();
    // 3e2 must read as the number 300, beside an integer and a negative fraction in the same list.
    EXPECT_EQ(document["children"][0]["position"], Json::array({1, -2.5, 300.0}));
    EXPECT_EQ(document["children"][0]["name"], "Gen");
    EXPECT_TRUE(document["objects"].is_array());
    EXPECT_EQ(document["on"], true);
    EXPECT_TRUE(document["none"].is_null());
    // This is 2^64 - 1, the largest 64-bit unsigned integer. A double would round it up to 2^64,
    // so the match shows that it was kept as an integer.
    EXPECT_EQ(document["big"].get<std::uint64_t>(), 18446744073709551615u);
    // The empty list and the null count as keys too; neither is dropped.
    EXPECT_EQ(document.size(), 6u);
}

TEST_P(ContentParserError, NamesThePlaceInTheContent) {
    Result<Json> parsed = Parse(GetParam().text);
    ASSERT_FALSE(parsed);
    EXPECT_NE(parsed.ErrorText().find(GetParam().expected), std::string::npos) << parsed.ErrorText();
}

// The place is told from what has been read when the error comes up. A component whose "type"
// follows the bad number is named by its index, 'components[0].speed', and a scene root whose
// "name" comes too late goes by 'Stage1'. A child without a name goes by its template. The integer
// case is 1 followed by 400 zeros, beyond the largest double of about 1.8e308, and only the first
// digits of it are compared. In the syntax error the field is the last key read before the stray
// comma.
INSTANTIATE_TEST_SUITE_P(
    Texts, ContentParserError,
    ::testing::Values(
        ErrorCase{"NumberBeyondADoubleInAField",
         R"({"name": "Stage", "children": [{"name": "Gen", "components": [{"type": "EnemyGen", "speed": 1e400}]}]})",
         "stages/Stage1.json: object 'Stage/Gen', component 'EnemyGen', field 'speed': the number 1e400 is too large"},
        ErrorCase{"NegativeNumberBeyondADoubleInAList",
         R"({"children": [{"name": "A"}, {"name": "B", "position": [0, -1e400, 0]}]})",
         "stages/Stage1.json: object 'Stage1/B', field 'position[1]': the number -1e400 is too large"},
        ErrorCase{"IntegerTooLongForAnyNumber",
         R"({"name": "Stage", "components": [{"type": "EnemyGen", "enemyCount": 1)" + std::string(400, '0') + "}]}",
         "object 'Stage', component 'EnemyGen', field 'enemyCount': the number 1000"},
        ErrorCase{"NumberInASceneRootBeforeItsNames",
         R"({"objects": [{"name": "Camera"}, {"components": [{"type": "Camera", "fieldOfView": 1e999}], "name": "UI"}]})",
         "stages/Stage1.json: object 'Stage1', component 'Camera', field 'fieldOfView': the number 1e999 is too large"},
        ErrorCase{"ComponentBeforeItsType",
         R"({"name": "Stage", "components": [{"speed": 1e400, "type": "EnemyGen"}]})",
         "object 'Stage', field 'components[0].speed': the number 1e400 is too large"},
        ErrorCase{"ChildNamedByItsTemplate",
         R"({"name": "Group", "children": [{"template": "Runner", "scale": [1, 1, 1e400]}]})",
         "object 'Group/Runner', field 'scale[2]': the number 1e400 is too large"},
        ErrorCase{"KeyGivenTwice", R"({"name": "Stage", "components": [{"type": "EnemyGen", "speed": 1, "speed": 2}]})",
         "stages/Stage1.json: object 'Stage', component 'EnemyGen', field 'speed': the key \"speed\" appears twice in one object"},
        ErrorCase{"SyntaxError", "{\"name\": \"Stage\",\n \"children\": [{\"name\": \"Gen\",}]}",
         "stages/Stage1.json: object 'Stage/Gen', field 'name': not valid JSON: [json.exception.parse_error.101] parse error at line 2"},
        ErrorCase{"EmptyText", "", "stages/Stage1.json: object 'Stage1': not valid JSON"}),
    Testing::CaseName());

TEST(ContentParser, NestingIsLimited) {
    for (const bool objects : {false, true}) {
        // A nesting of exactly the limit is accepted, for lists and for objects alike.
        EXPECT_TRUE(Parse(Nested(MaxContentNesting, objects))) << objects;
        // One level too many, and a million: the deep text must come back as an error too, not use
        // up the stack.
        for (const int depth : {MaxContentNesting + 1, 1000000}) {
            Result<Json> parsed = Parse(Nested(depth, objects));
            ASSERT_FALSE(parsed) << depth;
            EXPECT_NE(parsed.ErrorText().find("lists and objects nest more than 64 deep"), std::string::npos) << parsed.ErrorText();
        }
    }
    // Children inside children, as a designer's file would nest them.
    std::string deep = R"({"name": "Deep")";
    // Each child adds two levels of nesting, its list and its object, so 20000 children nest 40001
    // deep with the root.
    for (int i = 0; i < 20000; ++i) deep += R"(, "children": [{"name": "C")";
    for (int i = 0; i < 20000; ++i) deep += "}]";
    deep += "}";
    Result<Json> parsed = Parse(deep);
    ASSERT_FALSE(parsed);
    std::string path = "Deep";
    // The root is level 1 and every child adds 2, so 64 / 2 - 1 = 31 children reach level 63. The
    // next children list is level 64, and the object inside it would be the 65th. The path
    // therefore ends at the 31st C, and the refused object is named as its field 'children[0]'.
    for (int i = 0; i < MaxContentNesting / 2 - 1; ++i) path += "/C";
    EXPECT_EQ(parsed.ErrorText(), "stages/Stage1.json: object '" + path + "', field 'children[0]': lists and objects nest more than 64 deep");
}
