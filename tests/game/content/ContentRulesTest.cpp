// The game's content rules on small content folders, as the validator and the
// game itself apply them.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/GameComponents.h"
#include "game/content/ContentRules.h"
#include "game/session/GameSession.h"
#include "platform/content/ContentLibrary.h"
#include "tests/common/CaseName.h"
#include "tests/common/StoreFixture.h"

using namespace Engine;

namespace {

// Makes a group file with the given number of runners, so a test can miss the required 11 by a
// chosen amount. The comma goes before every member but the first, since JSON allows none after
// the last.
std::string Group(int members) {
    std::string children;
    for (int i = 0; i < members; ++i) children += std::string(i ? "," : "") + R"({"template": "Runner"})";
    return R"({"name": "Group", "components": [{"type": "EnemyStampede"}], "children": [)" + children + "]}";
}

// A stage with a player and one generator whose fields are `generator`.
std::string StageWith(const std::string& generator) {
    // The text is spliced in after "enemyTemplate" and its comma, so it must hold at least one
    // field and neither begin nor end with a comma, as in "speed": -2. It must not set
    // enemyTemplate again.
    return R"({"name": "Stage", "components": [{"type": "Stage", "playerCtrl": "Stage/Player"}], "children": [
        {"name": "Player", "components": [{"type": "PlayerCtrl"}]},
        {"name": "Gen", "components": [{"type": "EnemyGen", "enemyTemplate": "Runner", )" +
           generator + "}]}]}";
}

// The scene the game starts from, with what the rules ask of it: a World that lists a stage and
// has a child as its anchor, and a MainScene that names both the World and the MainUI by their
// objects. The cases below that replace Game.json leave out one or more of these parts.
const char* const SoundScene = R"({"objects": [
    {"name": "World", "components": [{"type": "World", "stages": ["Stage"]}], "children": [{"name": "Anchor"}]},
    {"name": "UI", "components": [{"type": "MainUI"}]},
    {"name": "Conductor", "components": [{"type": "MainScene", "world": "World", "mainUI": "UI"}]}]})";

// A sound content folder; each test breaks one thing in it.
class ContentRules : public ::testing::Test {
protected:
    // The component types are registered before a test loads content, since the files name them by
    // type, such as "EnemyGen". The sound files are then in place before each test body runs.
    ContentRules() {
        Game::RegisterGameComponents();
        WriteSoundContent();
    }
    ~ContentRules() override { std::filesystem::remove_all(root); }

    // Fills the folder afresh with the sound content.
    void WriteSoundContent() {
        // Emptying the folder first removes whatever an earlier run left under the same name; a
        // stray file would count as content and add problems of its own.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        Write("Runner.json", R"({"name": "Runner", "tag": "Enemy", "components": [{"type": "Enemy"}]})");
        // Eleven is the exact size the rules demand; StampedeOfTen below replaces this file with a
        // group that is one short.
        Write("Group.json", Group(11));
        // The stage uses both kinds of generator, one putting out single runners and one putting
        // out the stampede group, so sound content covers the rules for each.
        Write("Stage.json", R"({"name": "Stage", "components": [{"type": "Stage", "playerCtrl": "Stage/Player"}], "children": [
            {"name": "Player", "components": [{"type": "PlayerCtrl"}]},
            {"name": "Gen", "components": [{"type": "EnemyGen", "enemyTemplate": "Runner", "enemyCount": 3}]},
            {"name": "Herd", "components": [{"type": "EnemyGen", "enemyStampede": true, "enemyStampedeTemplate": "Group"}]}]})");
        Write("Game.json", SoundScene);
    }

    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // library reads it. An existing file is replaced, which is how a test breaks a sound one. The
    // name may lead into a subfolder, but that folder must exist already.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
    /// `text` after this folder's path, as problems name the files in it.
    std::string File(const std::string& text) const { return root.string() + "/" + text; }
    // Reads the folder through a library of its own on every call, so a test can change files and
    // ask again. Each problem ends with a newline: sound content gives an empty string, and a test
    // that compares the whole report has to include that newline.
    std::string Problems(const std::filesystem::path& folder) {
        ContentLibrary library(folder);
        std::string all;
        for (const std::string& p : Game::CheckGameContent(library)) all += p + "\n";
        return all;
    }
    std::string Problems() { return Problems(root); }
    /// `text` with each "{dir}" replaced by this folder's path.
    std::string InFolder(std::string text) const {
        // Each round replaces the first mark left, five characters long, until none is found. This
        // serves messages that name two files, such as a scene and the stage it loads. The search
        // starts from the beginning each time, so the folder's path must not contain the mark
        // itself.
        for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, root.string());
        return text;
    }
    // Creates a session the way the game does, on any folder, and returns the result unopened so
    // that a test can look at either the session or the error text.
    Engine::Result<std::unique_ptr<Game::GameSession>> Start(const std::filesystem::path& folder) {
        Game::SessionSettings settings;
        settings.contentDir = folder;
        // The session gets a pointer to the fixture's store. Tests keep the result in a local
        // variable, so the session is gone before the store is.
        settings.store = store.get();
        return Game::GameSession::Create(settings);
    }

    // Set before the constructor's body runs, which already writes into the folder. The process id
    // keeps test programs running side by side apart.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("sinkhole-rules-" + std::to_string(::getpid()));
    Testing::TempStore store;
};

// `file` written as `text` breaks a rule; the problem names it as `expected`.
struct BrokenCase {
    const char* name;
    const char* file;
    std::string text;
    std::string expected;
};
// The fixture's constructor writes the sound content before the parameter's file is put over it or
// beside it, so each case starts from a folder without problems.
class ContentRuleBroken : public ContentRules, public ::testing::WithParamInterface<BrokenCase> {};

// Generator values no stage can be played with; the shipped stages keep inside
// the ranges (the validator's test on the shipped content shows it).
struct ValueCase {
    const char* name;
    const char* fields;
    // The end of the expected message, starting with the field's name and running through its
    // closing quote, as in enemyCount': 0 is out of range. The test supplies the part before it.
    const char* field;  // nullptr: the values are accepted
};
class ContentRuleGeneratorValue : public ContentRules, public ::testing::WithParamInterface<ValueCase> {};

// `file` written as `text` is refused with `expected`, "{dir}" standing for the folder.
struct RefusedCase {
    const char* name;
    const char* file;
    std::string text;
    std::string expected;
};
class ContentRuleRefused : public ContentRules, public ::testing::WithParamInterface<RefusedCase> {};

}  // namespace

// The base for the broken cases: were the untouched folder to report something, their problems
// could not be put down to the file they change.
TEST_F(ContentRules, SoundContentPasses) { EXPECT_EQ(Problems(), ""); }

TEST_P(ContentRuleBroken, IsNamedWithFileAndObject) {
    Write(GetParam().file, GetParam().text);
    const std::string problems = Problems();
    // Only the one problem is sought, because a file can break several rules at once.
    // SceneWithoutWorld and ConductorWithoutWorldOrUI write the same scene, and each looks for a
    // different problem in its report. File puts the folder's path in front, so the full path must
    // be there too.
    EXPECT_NE(problems.find(File(GetParam().expected)), std::string::npos) << GetParam().expected << "\n" << problems;
}

// Some cases replace a sound file, such as Stage.json or Game.json; others add one, such as
// Rock.json, which is checked although no scene refers to it. Messages about the World count its
// stages from 1, so "Runner", second in the list, is stage 2, while field paths count from 0, as
// in stages[0].
INSTANTIATE_TEST_SUITE_P(
    Rules, ContentRuleBroken,
    ::testing::Values(
        BrokenCase{"StampedeOfTen", "Group.json", Group(10), "Group.json: object 'Group': a stampede group must hold exactly 11 enemies, this one holds 10"},
        BrokenCase{"StageWithoutPlayer", "Stage.json", R"({"name": "Stage", "components": [{"type": "Stage"}], "children": [
            {"name": "Gen", "components": [{"type": "EnemyGen", "enemyTemplate": "Runner"}]}]})",
         "Stage.json: object 'Stage': the Stage has no player"},
        BrokenCase{"StageWithoutGenerator", "Stage.json", R"({"name": "Stage", "components": [{"type": "Stage", "playerCtrl": "Stage/Player"}], "children": [
            {"name": "Player", "components": [{"type": "PlayerCtrl"}]}]})",
         "Stage.json: object 'Stage': the Stage has no active EnemyGen: with no enemies it can never be won"},
        // A generator on an inactive object puts out nothing: the stage still has no enemies.
        BrokenCase{"StageWithOnlyAnInactiveGenerator", "Stage.json", R"({"name": "Stage", "components": [{"type": "Stage", "playerCtrl": "Stage/Player"}], "children": [
            {"name": "Player", "components": [{"type": "PlayerCtrl"}]},
            {"name": "Waves", "active": false, "children": [
                {"name": "Gen", "components": [{"type": "EnemyGen", "enemyTemplate": "Runner"}]}]}]})",
         "Stage.json: object 'Stage': the Stage has no active EnemyGen"},
        BrokenCase{"GeneratorWithoutTemplate", "Lonely.json", R"({"name": "Lonely", "components": [{"type": "EnemyGen"}]})", "Lonely.json: object 'Lonely': an EnemyGen needs its enemyTemplate"},
        BrokenCase{"StampedeTemplateThatIsNoGroup", "Herd.json", R"({"name": "Herd", "components": [{"type": "EnemyGen", "enemyStampede": true, "enemyStampedeTemplate": "Runner"}]})",
         "Herd.json: object 'Herd': template 'Runner' is no stampede group"},
        BrokenCase{"WorldWithoutAnchor", "Game.json", R"({"objects": [{"name": "World", "components": [{"type": "World", "stages": ["Stage"]}]},
                                      {"name": "Conductor", "components": [{"type": "MainScene", "world": "World"}]}]})",
         "Game.json: object 'World': the World has no stage anchor"},
        BrokenCase{"WorldWithoutStages", "Game.json", R"({"objects": [{"name": "World", "components": [{"type": "World"}], "children": [{"name": "A"}]},
                                      {"name": "Conductor", "components": [{"type": "MainScene", "world": "World"}]}]})",
         "Game.json: object 'World': the World has no stages"},
        BrokenCase{"StageListedThatIsNoStage", "Game.json", R"({"objects": [{"name": "World", "components": [{"type": "World", "stages": ["Stage", "Runner"]}],
                                       "children": [{"name": "A"}]}]})",
         "Game.json: object 'World': stage 2 of the World ('Runner') is no stage (no Stage at its root)"},
        BrokenCase{"SceneWithoutWorld", "Game.json", R"({"objects": [{"name": "UI", "components": [{"type": "MainUI"}]},
                                      {"name": "Conductor", "components": [{"type": "MainScene", "mainUI": "UI"}]}]})",
         "Game.json: the scene 'Game' has no World (it holds the stages)"},
        BrokenCase{"ConductorWithoutWorldOrUI", "Game.json", R"({"objects": [{"name": "UI", "components": [{"type": "MainUI"}]},
                                      {"name": "Conductor", "components": [{"type": "MainScene", "mainUI": "UI"}]}]})",
         "Game.json: object 'Conductor': the MainScene needs its world and its mainUI"},
        BrokenCase{"SceneWithoutConductor", "Game.json", R"({"objects": [{"name": "World", "components": [{"type": "World", "stages": ["Stage"]}],
                                       "children": [{"name": "A"}]}]})",
         "Game.json: the scene 'Game' has no MainScene (it runs the game)"},
        BrokenCase{"ObstacleWithoutCollider", "Rock.json", R"({"name": "Rock", "layer": "Obstacles"})", "Rock.json: object 'Rock': an object on the layer \"Obstacles\" needs a collider"},
        BrokenCase{"StageNamedThatDoesNotExist", "Lost.json", R"({"name": "Lost", "components": [{"type": "World", "stages": ["Nowhere"]}], "children": [{"name": "A"}]})",
         "Lost.json: object 'Lost', component 'World', field 'stages[0]': no template named 'Nowhere'"}),
    Testing::CaseName());

TEST_P(ContentRuleGeneratorValue, IsNamedWhenOutsideItsRange) {
    Write("Stage.json", StageWith(GetParam().fields));
    const std::string problems = Problems();
    if (!GetParam().field) {
        // An accepted case must leave the whole report empty, not merely lack a complaint about
        // the generator.
        EXPECT_EQ(problems, "");
        return;
    }
    // The prefix pins the problem to the generator's object and component, so the same complaint
    // about another object would not pass. The quote opened after "field" is closed within the
    // parameter's text.
    EXPECT_NE(problems.find(File("Stage.json") + ": object 'Stage/Gen', component 'EnemyGen', field '" + GetParam().field),
              std::string::npos)
        << problems;
}

// The first two cases put every field on its limit, which is still accepted: 1 to 100 enemies,
// speed 0.1 to 20, and 0 to 600 for both times. 101 and 601 are the first whole numbers beyond.
// 2000000000 still fits a 32-bit int and 1e30 a float, whose largest value is about 3.4e38, so
// both get as far as the range check; 1e308 does not fit a float and is reported as too large
// instead.
INSTANTIATE_TEST_SUITE_P(
    Values, ContentRuleGeneratorValue,
    ::testing::Values(
        ValueCase{"EachAtItsLeast", R"("enemyCount": 1, "speed": 0.1, "delayTime": 0, "intervalTime": 0)", nullptr},
        ValueCase{"EachAtItsMost", R"("enemyCount": 100, "speed": 20, "delayTime": 600, "intervalTime": 600)", nullptr},
        ValueCase{"CountZero", R"("enemyCount": 0)", "enemyCount': 0 is out of range"},
        ValueCase{"CountOneOverTheMost", R"("enemyCount": 101)", "enemyCount': 101 is out of range"},
        ValueCase{"CountFarOver", R"("enemyCount": 2000000000)", "enemyCount': 2000000000 is out of range"},
        ValueCase{"SpeedNoFloatHolds", R"("speed": 1e308)", "speed': the number 1e+308 is too large"},
        ValueCase{"SpeedFarOver", R"("speed": 1e30)", "speed': 1e+30 is out of range"},
        ValueCase{"SpeedNegative", R"("speed": -2)", "speed': -2 is out of range"},
        ValueCase{"SpeedZero", R"("speed": 0)", "speed': 0 is out of range"},
        ValueCase{"DelayNegative", R"("delayTime": -1)", "delayTime': -1 is out of range"},
        ValueCase{"IntervalNegative", R"("intervalTime": -0.5)", "intervalTime': -0.5 is out of range"},
        ValueCase{"IntervalOneOverTheMost", R"("intervalTime": 601)", "intervalTime': 601 is out of range"}),
    Testing::CaseName());

// A runner's own speed has a range as well, apart from the speed of the generator that puts it
// out.
TEST_F(ContentRules, AnEnemySpeedOutsideItsRangeIsNamed) {
    Write("Runner.json", R"({"name": "Runner", "tag": "Enemy", "components": [{"type": "Enemy", "speed": -3}]})");
    EXPECT_NE(Problems().find(File("Runner.json") + ": object 'Runner', component 'Enemy', field 'speed': -3 is out of range"),
              std::string::npos);
}

TEST_F(ContentRules, AFolderTheGameCannotStartFromIsAProblem) {
    std::filesystem::create_directories(root / "empty");
    // The folder is not quite empty: a file that is not *.json must not count as content.
    Write("empty/notes.txt", "not content");
    EXPECT_EQ(Problems(root / "empty"), (root / "empty").string() + ": the content folder holds no content files (*.json)\n");
    // This folder is never created, so the message ends with the system's own text for a missing
    // path.
    EXPECT_EQ(Problems(root / "missing"),
              (root / "missing").string() + ": cannot read the content folder: No such file or directory\n");
    // The templates that remain are sound, so the missing scene is the only problem; comparing the
    // whole report shows that nothing else is added.
    std::filesystem::remove(root / "Game.json");
    EXPECT_EQ(Problems(), root.string() + ": no scene 'Game' (Game.json), the one the game starts from\n");
}

// Shows that Start succeeds on the sound folder. Without it, the refusals below could pass merely
// because no folder at all would start.
TEST_F(ContentRules, TheGameStartsFromSoundContent) {
    auto sound = Start(root);
    ASSERT_TRUE(sound) << sound.ErrorText();
    EXPECT_NE(sound.Value()->Conductor(), nullptr);
}

// The game refuses at load, in one line, the content the rules reject.
TEST_P(ContentRuleRefused, TheGameRefusesContentItCannotPlay) {
    Write(GetParam().file, GetParam().text);
    auto refused = Start(root);
    // Stops the test here if a session was created, before an error text is read from a result
    // that holds none.
    ASSERT_FALSE(refused);
    // The whole message is compared, so anything extra, such as a second problem, fails the case.
    EXPECT_EQ(refused.ErrorText(), InFolder(GetParam().expected));
    EXPECT_EQ(refused.ErrorText().find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ContentRuleRefused,
    ::testing::Values(
        RefusedCase{"WorldWithoutStages", "Game.json",
                    R"({"objects": [{"name": "World", "components": [{"type": "World"}], "children": [{"name": "A"}]},
                                    {"name": "UI", "components": [{"type": "MainUI"}]},
                                    {"name": "Conductor", "components": [{"type": "MainScene", "world": "World", "mainUI": "UI"}]}]})",
                    "{dir}/Game.json: object 'World': the World has no stages"},
        RefusedCase{"StageWithoutGenerator", "Stage.json",
                    R"({"name": "Stage", "components": [{"type": "Stage", "playerCtrl": "Stage/Player"}], "children": [
                        {"name": "Player", "components": [{"type": "PlayerCtrl"}]}]})",
                    "{dir}/Stage.json: object 'Stage': the Stage has no active EnemyGen: with no enemies it can never be won"},
        RefusedCase{"NumberTooLargeInAStage", "Stage.json", StageWith(R"("speed": 1e400)"),
                    "{dir}/Game.json: object 'World', component 'World', field 'stages[0]': {dir}/Stage.json: "
                    "object 'Stage/Gen', component 'EnemyGen', field 'speed': the number 1e400 is too large"},
        RefusedCase{"TwoProblemsNameTheFirstAndCountTheRest", "Game.json",
                    R"({"objects": [{"name": "World", "components": [{"type": "World", "stages": ["Stage"]}]}]})",
                    "{dir}/Game.json: object 'World': the World has no stage anchor (it needs a first child) (and 1 more "
                    "problem; sinkhole-validate lists them all)"}),
    Testing::CaseName());

// The same two folders as in the rules' own test, this time through the session. The texts match
// those reports but for the newline that Problems adds after each problem.
TEST_F(ContentRules, TheGameRefusesAFolderItCannotStartFrom) {
    std::filesystem::create_directories(root / "empty");
    auto empty = Start(root / "empty");
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.ErrorText(), (root / "empty").string() + ": the content folder holds no content files (*.json)");
    auto missing = Start(root / "missing");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.ErrorText(), (root / "missing").string() + ": cannot read the content folder: No such file or directory");
}
