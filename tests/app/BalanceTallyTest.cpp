// The balance report adds up runs that finish in any order into the right
// stage and skill, flags a stage that skill 1 never wins, and reports only
// what has finished.

#include "app/BalanceTally.h"

#include <gtest/gtest.h>

#include <string>

#include "app/BalanceChart.h"

namespace App {
namespace {

TEST(BalanceTally, RunsAreSkillThenStageThenSeed) {
    const BalanceTally tally({0.5f, 1.0f}, 3, 2, 10);
    ASSERT_EQ(tally.Total(), 12);
    const BalanceRunSpec first = tally.Run(0), second = tally.Run(1), fourth = tally.Run(3), seventh = tally.Run(6);
    EXPECT_EQ(first.skill, 0.5f);
    EXPECT_EQ(first.stage, 1);
    EXPECT_EQ(first.seed, 10u);
    EXPECT_EQ(second.seed, 11u);
    EXPECT_EQ(fourth.stage, 2);
    EXPECT_EQ(fourth.seed, 11u);
    EXPECT_EQ(seventh.skill, 1.0f);
    EXPECT_EQ(seventh.stage, 1);
}

TEST(BalanceTally, AddsUpEachStageAndFlagsOneThatSkillOneNeverWins) {
    BalanceTally tally({0.5f, 1.0f}, 2, 2, 1);
    // Out of order, as the children finish them.
    tally.Add(7, {false, 6, 30.0, 3});  // skill 1, stage 2
    tally.Add(0, {true, 2, 10.0, 5});   // skill 0.5, stage 1
    tally.Add(1, {false, 4, 20.0, 1});  // skill 0.5, stage 1
    EXPECT_TRUE(tally.ContentProblems().empty()) << "stage 2 at skill 1 has one of its two runs";
    tally.Add(6, {false, 2, 10.0, 1});  // skill 1, stage 2
    tally.Add(4, {true, 1, 5.0, 5});    // skill 1, stage 1
    const BalanceRow& row = tally.Rows()[0];
    EXPECT_EQ(row.runs, 2);
    EXPECT_DOUBLE_EQ(row.WinRate(), 0.5);
    EXPECT_DOUBLE_EQ(row.MeanShots(), 3.0);
    EXPECT_DOUBLE_EQ(row.MeanSeconds(), 15.0);
    EXPECT_DOUBLE_EQ(row.FallenPerShot(), 1.0);
    EXPECT_EQ(tally.ContentProblems(), std::vector<int>{2});
    EXPECT_EQ(tally.Finished(), 5);

    const std::string table = tally.Table();
    EXPECT_NE(table.find("    1     2       50%         3.0     15.0 s             1.00\n"), std::string::npos) << table;
    EXPECT_NE(table.find("content problem: stage 2: a player of skill 1 won none of 2 seeds"), std::string::npos) << table;
    // Stage 2 at skill 0.5 has no run: it has no line.
    EXPECT_EQ(table.find("skill 1.00"), table.rfind("skill 1.00"));
    const std::string json = tally.Json();
    EXPECT_NE(json.find("\"finished\": 5"), std::string::npos) << json;
    EXPECT_NE(json.find("\"contentProblems\": [2]"), std::string::npos) << json;
    EXPECT_NE(json.find("{\"skill\": 0.5, \"stage\": 1, \"runs\": 2, \"won\": 1, \"winRate\": 0.5000"), std::string::npos) << json;

    const std::string svg = BalanceSvg(tally);
    EXPECT_NE(svg.find("content problem"), std::string::npos);
    EXPECT_NE(svg.find("skill 0.50"), std::string::npos);
    EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
}

TEST(BalanceTally, OneSeedIsCountedInTheSingular) {
    BalanceTally tally({1.0f}, 1, 1, 1);
    tally.Add(0, {false, 3, 20.0, 1});
    const std::string table = tally.Table();
    EXPECT_NE(table.find("skill 1.00 (1 seed)\n"), std::string::npos) << table;
    EXPECT_NE(table.find("won none of 1 seed\n"), std::string::npos) << table;
    const std::string svg = BalanceSvg(tally);
    EXPECT_NE(svg.find("(1 seed per stage and skill)"), std::string::npos) << svg;
}

}  // namespace
}  // namespace App
