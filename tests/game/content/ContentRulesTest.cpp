// The game's content rules on small content folders, as the validator and the
// game itself apply them.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/GameComponents.h"
#include "game/content/ContentRules.h"
#include "game/session/GameSession.h"
#include "platform/content/ContentLibrary.h"
#include "tests/common/StoreFixture.h"

using namespace Engine;

namespace {

std::string Group(int members) {
    std::string children;
    for (int i = 0; i < members; ++i) children += std::string(i ? "," : "") + R"({"template": "Runner"})";
    return R"({"name": "Group", "components": [{"type": "EnemyStampede"}], "children": [)" + children + "]}";
}

// A stage with a player and one generator whose fields are `generator`.
std::string StageWith(const std::string& generator) {
    return R"({"name": "Stage", "components": [{"type": "Stage", "playerCtrl": "Stage/Player"}], "children": [
        {"name": "Player", "components": [{"type": "PlayerCtrl"}]},
        {"name": "Gen", "components": [{"type": "EnemyGen", "enemyTemplate": "Runner", )" +
           generator + "}]}]}";
}

const char* const SoundScene = R"({"objects": [
    {"name": "World", "components": [{"type": "World", "stages": ["Stage"]}], "children": [{"name": "Anchor"}]},
    {"name": "UI", "components": [{"type": "MainUI"}]},
    {"name": "Conductor", "components": [{"type": "MainScene", "world": "World", "mainUI": "UI"}]}]})";

// A sound content folder; each test breaks one thing in it.
class ContentRules : public ::testing::Test {
protected:
    ContentRules() {
        Game::RegisterGameComponents();
        WriteSoundContent();
    }
    ~ContentRules() override { std::filesystem::remove_all(root); }

    // Starts the folder afresh with the sound content in it.
    void WriteSoundContent() {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        Write("Runner.json", R"({"name": "Runner", "tag": "Enemy", "components": [{"type": "Enemy"}]})");
        Write("Group.json", Group(11));
        Write("Stage.json", R"({"name": "Stage", "components": [{"type": "Stage", "playerCtrl": "Stage/Player"}], "children": [
            {"name": "Player", "components": [{"type": "PlayerCtrl"}]},
            {"name": "Gen", "components": [{"type": "EnemyGen", "enemyTemplate": "Runner", "enemyCount": 3}]},
            {"name": "Herd", "components": [{"type": "EnemyGen", "enemyStampede": true, "enemyStampedeTemplate": "Group"}]}]})");
        Write("Game.json", SoundScene);
    }

    void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
    /// `text` after this folder's path, as problems name the files in it.
    std::string File(const std::string& text) const { return root.string() + "/" + text; }
    std::string Problems(const std::filesystem::path& folder) {
        ContentLibrary library(folder);
        std::string all;
        for (const std::string& p : Game::CheckGameContent(library)) all += p + "\n";
        return all;
    }
    std::string Problems() { return Problems(root); }

    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("sinkhole-rules-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(ContentRules, SoundContentPasses) { EXPECT_EQ(Problems(), ""); }

TEST_F(ContentRules, EachBrokenRuleIsNamedWithFileAndObject) {
    struct Case {
        const char* file;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"Group.json", Group(10), "Group.json: object 'Group': a stampede group must hold exactly 11 enemies, this one holds 10"},
        {"Stage.json", R"({"name": "Stage", "components": [{"type": "Stage"}], "children": [
            {"name": "Gen", "components": [{"type": "EnemyGen", "enemyTemplate": "Runner"}]}]})",
         "Stage.json: object 'Stage': the Stage has no player"},
        {"Stage.json", R"({"name": "Stage", "components": [{"type": "Stage", "playerCtrl": "Stage/Player"}], "children": [
            {"name": "Player", "components": [{"type": "PlayerCtrl"}]}]})",
         "Stage.json: object 'Stage': the Stage has no active EnemyGen: with no enemies it can never be won"},
        // A generator on an inactive object puts out nothing: the stage still has no enemies.
        {"Stage.json", R"({"name": "Stage", "components": [{"type": "Stage", "playerCtrl": "Stage/Player"}], "children": [
            {"name": "Player", "components": [{"type": "PlayerCtrl"}]},
            {"name": "Waves", "active": false, "children": [
                {"name": "Gen", "components": [{"type": "EnemyGen", "enemyTemplate": "Runner"}]}]}]})",
         "Stage.json: object 'Stage': the Stage has no active EnemyGen"},
        {"Lonely.json", R"({"name": "Lonely", "components": [{"type": "EnemyGen"}]})", "Lonely.json: object 'Lonely': an EnemyGen needs its enemyTemplate"},
        {"Herd.json", R"({"name": "Herd", "components": [{"type": "EnemyGen", "enemyStampede": true, "enemyStampedeTemplate": "Runner"}]})",
         "Herd.json: object 'Herd': template 'Runner' is no stampede group"},
        {"Game.json", R"({"objects": [{"name": "World", "components": [{"type": "World", "stages": ["Stage"]}]},
                                      {"name": "Conductor", "components": [{"type": "MainScene", "world": "World"}]}]})",
         "Game.json: object 'World': the World has no stage anchor"},
        {"Game.json", R"({"objects": [{"name": "World", "components": [{"type": "World"}], "children": [{"name": "A"}]},
                                      {"name": "Conductor", "components": [{"type": "MainScene", "world": "World"}]}]})",
         "Game.json: object 'World': the World has no stages"},
        {"Game.json", R"({"objects": [{"name": "World", "components": [{"type": "World", "stages": ["Stage", "Runner"]}],
                                       "children": [{"name": "A"}]}]})",
         "Game.json: object 'World': stage 2 of the World ('Runner') is no stage (no Stage at its root)"},
        {"Game.json", R"({"objects": [{"name": "UI", "components": [{"type": "MainUI"}]},
                                      {"name": "Conductor", "components": [{"type": "MainScene", "mainUI": "UI"}]}]})",
         "Game.json: the scene 'Game' has no World (it holds the stages)"},
        {"Game.json", R"({"objects": [{"name": "UI", "components": [{"type": "MainUI"}]},
                                      {"name": "Conductor", "components": [{"type": "MainScene", "mainUI": "UI"}]}]})",
         "Game.json: object 'Conductor': the MainScene needs its world and its mainUI"},
        {"Game.json", R"({"objects": [{"name": "World", "components": [{"type": "World", "stages": ["Stage"]}],
                                       "children": [{"name": "A"}]}]})",
         "Game.json: the scene 'Game' has no MainScene (it runs the game)"},
        {"Rock.json", R"({"name": "Rock", "layer": "Obstacles"})", "Rock.json: object 'Rock': an object on the layer \"Obstacles\" needs a collider"},
        {"Lost.json", R"({"name": "Lost", "components": [{"type": "World", "stages": ["Nowhere"]}], "children": [{"name": "A"}]})",
         "Lost.json: object 'Lost', component 'World', field 'stages[0]': no template named 'Nowhere'"},
    };
    for (const Case& c : cases) {
        Write(c.file, c.text);
        const std::string problems = Problems();
        EXPECT_NE(problems.find(File(c.expected)), std::string::npos) << c.expected << "\n" << problems;
        WriteSoundContent();
    }
}

// Generator values no stage can be played with; the shipped stages keep inside
// the ranges (the validator's test on the shipped content shows it).
TEST_F(ContentRules, GeneratorValuesOutsideWhatAStageCanPlayAreNamed) {
    struct Case {
        const char* fields;
        const char* field;  // nullptr: the value is accepted
    };
    const Case cases[] = {
        {R"("enemyCount": 1, "speed": 0.1, "delayTime": 0, "intervalTime": 0)", nullptr},
        {R"("enemyCount": 100, "speed": 20, "delayTime": 600, "intervalTime": 600)", nullptr},
        {R"("enemyCount": 0)", "enemyCount': 0 is out of range"},
        {R"("enemyCount": 101)", "enemyCount': 101 is out of range"},
        {R"("enemyCount": 2000000000)", "enemyCount': 2000000000 is out of range"},
        {R"("speed": 1e308)", "speed': the number 1e+308 is too large"},
        {R"("speed": 1e30)", "speed': 1e+30 is out of range"},
        {R"("speed": -2)", "speed': -2 is out of range"},
        {R"("speed": 0)", "speed': 0 is out of range"},
        {R"("delayTime": -1)", "delayTime': -1 is out of range"},
        {R"("intervalTime": -0.5)", "intervalTime': -0.5 is out of range"},
        {R"("intervalTime": 601)", "intervalTime': 601 is out of range"},
    };
    for (const Case& c : cases) {
        Write("Stage.json", StageWith(c.fields));
        const std::string problems = Problems();
        if (!c.field) {
            EXPECT_EQ(problems, "") << c.fields;
            continue;
        }
        EXPECT_NE(problems.find(File("Stage.json") + ": object 'Stage/Gen', component 'EnemyGen', field '" + c.field),
                  std::string::npos)
            << c.fields << "\n" << problems;
    }
    Write("Runner.json", R"({"name": "Runner", "tag": "Enemy", "components": [{"type": "Enemy", "speed": -3}]})");
    EXPECT_NE(Problems().find(File("Runner.json") + ": object 'Runner', component 'Enemy', field 'speed': -3 is out of range"),
              std::string::npos);
}

TEST_F(ContentRules, AFolderTheGameCannotStartFromIsAProblem) {
    std::filesystem::create_directories(root / "empty");
    Write("empty/notes.txt", "not content");
    EXPECT_EQ(Problems(root / "empty"), (root / "empty").string() + ": the content folder holds no content files (*.json)\n");
    EXPECT_EQ(Problems(root / "missing"),
              (root / "missing").string() + ": cannot read the content folder: No such file or directory\n");
    std::filesystem::remove(root / "Game.json");
    EXPECT_EQ(Problems(), root.string() + ": no scene 'Game' (Game.json), the one the game starts from\n");
}

// The game refuses at load, in one line, the content the rules reject.
TEST_F(ContentRules, TheGameRefusesContentItCannotPlay) {
    Testing::BoundStore store;
    auto start = [&](const std::filesystem::path& folder) {
        Game::SessionSettings settings;
        settings.contentDir = folder;
        return Game::GameSession::Create(settings);
    };
    {
        auto sound = start(root);
        ASSERT_TRUE(sound) << sound.ErrorText();
        EXPECT_NE(sound.Value()->Conductor(), nullptr);
    }
    struct Case {
        const char* file;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"Game.json", R"({"objects": [{"name": "World", "components": [{"type": "World"}], "children": [{"name": "A"}]},
                                      {"name": "UI", "components": [{"type": "MainUI"}]},
                                      {"name": "Conductor", "components": [{"type": "MainScene", "world": "World", "mainUI": "UI"}]}]})",
         File("Game.json") + ": object 'World': the World has no stages"},
        {"Stage.json", R"({"name": "Stage", "components": [{"type": "Stage", "playerCtrl": "Stage/Player"}], "children": [
            {"name": "Player", "components": [{"type": "PlayerCtrl"}]}]})",
         File("Stage.json") + ": object 'Stage': the Stage has no active EnemyGen: with no enemies it can never be won"},
        {"Stage.json", StageWith(R"("speed": 1e400)"),
         File("Game.json") + ": object 'World', component 'World', field 'stages[0]': " + File("Stage.json") +
             ": object 'Stage/Gen', component 'EnemyGen', field 'speed': the number 1e400 is too large"},
        {"Game.json", R"({"objects": [{"name": "World", "components": [{"type": "World", "stages": ["Stage"]}]}]})",
         File("Game.json") + ": object 'World': the World has no stage anchor (it needs a first child) (and 1 more problem; "
                             "sinkhole-validate lists them all)"},
    };
    for (const Case& c : cases) {
        Write(c.file, c.text);
        auto refused = start(root);
        ASSERT_FALSE(refused) << c.text;
        EXPECT_EQ(refused.ErrorText(), c.expected);
        EXPECT_EQ(refused.ErrorText().find('\n'), std::string::npos);
        WriteSoundContent();
    }
    std::filesystem::create_directories(root / "empty");
    auto empty = start(root / "empty");
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.ErrorText(), (root / "empty").string() + ": the content folder holds no content files (*.json)");
    auto missing = start(root / "missing");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.ErrorText(), (root / "missing").string() + ": cannot read the content folder: No such file or directory");
}
