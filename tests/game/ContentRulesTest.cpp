// The game's content rules on small content folders.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/GameComponents.h"
#include "game/content/ContentRules.h"
#include "platform/content/ContentLibrary.h"

using namespace Engine;

namespace {

// Each test starts with a fresh folder that already holds Runner.json, the template the other
// files name. It writes its own files beside it and reads back what the rules report as one
// string, which is empty when nothing is wrong.
class ContentRules : public ::testing::Test {
protected:
    ContentRules() {
        Game::RegisterGameComponents();
        // The process id keeps test programs that run at the same time out of each other's
        // folders. Tests within one process reuse the name one after another.
        root = std::filesystem::temp_directory_path() / ("sinkhole-rules-" + std::to_string(::getpid()));
        // Files left under the same name by an interrupted run would be judged as content too, so
        // the folder is emptied first.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        Write("Runner.json", R"({"name": "Runner", "tag": "Enemy", "components": [{"type": "Enemy"}]})");
    }
    ~ContentRules() override { std::filesystem::remove_all(root); }

    // The stream is a temporary: it closes, and so flushes, at the end of the statement, before a
    // library reads the folder. Writing a name again replaces the file.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
    static std::string Group(int members) {
        std::string children;
        // The comma goes before every member but the first, as JSON allows none at the end: two
        // members give one comma.
        for (int i = 0; i < members; ++i) children += std::string(i ? "," : "") + R"({"template": "Runner"})";
        return R"({"name": "Group", "components": [{"type": "EnemyStampede"}], "children": [)" + children + "]}";
    }
    std::string Problems() {
        ContentLibrary library(root);
        std::string all;
        for (const std::string& p : Game::CheckGameContent(library)) all += p + "\n";
        return all;
    }

    std::filesystem::path root;
};

}  // namespace

TEST_F(ContentRules, SoundContentPasses) {
    Write("Group.json", Group(11));
    Write("Stage.json", R"({"name": "Stage", "components": [{"type": "Stage", "playerCtrl": "Stage/Player"}], "children": [
        {"name": "Player", "components": [{"type": "PlayerCtrl"}]},
        {"name": "Gen", "components": [{"type": "EnemyGen", "enemyTemplate": "Runner", "enemyCount": 3}]},
        {"name": "Herd", "components": [{"type": "EnemyGen", "enemyStampede": true, "enemyStampedeTemplate": "Group"}]}]})");
    Write("Game.json", R"({"objects": [{"name": "World", "components": [{"type": "World", "stages": ["Stage"]}],
                                        "children": [{"name": "Anchor"}]}]})");
    EXPECT_EQ(Problems(), "");
}

TEST_F(ContentRules, EachBrokenRuleIsNamedWithFileAndObject) {
    struct Case {
        const char* file;
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"Group.json", Group(10), "Group.json: object 'Group': a stampede group must hold exactly 11 enemies, this one holds 10"},
        {"Stage.json", R"({"name": "Stage", "components": [{"type": "Stage"}]})", "Stage.json: object 'Stage': the Stage has no player"},
        {"Gen.json", R"({"name": "Gen", "components": [{"type": "EnemyGen", "enemyTemplate": "Runner", "enemyCount": 0}]})",
         "Gen.json: object 'Gen': EnemyGen enemyCount must be at least 1, got 0"},
        {"Lonely.json", R"({"name": "Lonely", "components": [{"type": "EnemyGen"}]})", "Lonely.json: object 'Lonely': an EnemyGen needs its enemyTemplate"},
        {"World.json", R"({"name": "World", "components": [{"type": "World", "stages": ["Runner"]}]})",
         "World.json: object 'World': the World has no stage anchor"},
        {"Rock.json", R"({"name": "Rock", "layer": "Obstacles"})", "Rock.json: object 'Rock': an object on the layer \"Obstacles\" needs a collider"},
        {"Lost.json", R"({"name": "Lost", "components": [{"type": "World", "stages": ["Nowhere"]}], "children": [{"name": "A"}]})",
         "Lost.json: object 'Lost', component 'World', field 'stages[0]': no template named 'Nowhere'"},
    };
    // The text is sought anywhere in the report, since other problems may stand beside the
    // expected one.
    for (const Case& c : cases) {
        Write(c.file, c.text);
        const std::string problems = Problems();
        EXPECT_NE(problems.find(c.expected), std::string::npos) << problems;
        // Each case's file goes before the next is written, so its problem does not carry over;
        // Runner.json stays for the cases that name it.
        std::filesystem::remove(root / c.file);
    }
}
