/*
 * Keeps one row of sums per skill and stage and maps a run's index to its row and seed. The rows
 * are laid out once by the constructor; `Run` and `Add` use the same division to find them, so
 * results may arrive in any order. The table and the JSON are built from these sums whenever asked
 * for, also when runs are still missing.
 */
#include "app/BalanceTally.h"

#include "app/Counted.h"
#include "app/Formatted.h"

namespace App {

// The loops fill `rows` in the order that the index arithmetic of `Run` and `Add` relies on.
BalanceTally::BalanceTally(std::vector<float> skillList, int stageCount, int seedCount, std::uint64_t first)
    : skills(std::move(skillList)), stages(stageCount), seeds(seedCount), firstSeed(first) {
    for (const float skill : skills) {
        for (int stage = 1; stage <= stages; ++stage) rows.push_back({skill, stage});
    }
}

BalanceRunSpec BalanceTally::Run(int index) const {
    // `index` must be from 0 to `Total() - 1`. With 5 seeds and 3 stages, index 12 gives row 2,
    // the first skill's stage 3, and seed `firstSeed` + 2.
    const BalanceRow& row = rows[static_cast<std::size_t>(index / seeds)];
    return {row.skill, row.stage, firstSeed + static_cast<std::uint64_t>(index % seeds)};
}

// Each index is to be added once, as repeats are not detected. The returned reference stays good
// because `rows` does not grow after construction.
const BalanceRow& BalanceTally::Add(int index, const BalanceOutcome& outcome) {
    BalanceRow& row = rows[static_cast<std::size_t>(index / seeds)];
    ++row.runs;
    row.won += outcome.won ? 1 : 0;
    row.shots += outcome.shots;
    row.seconds += outcome.seconds;
    row.fallen += outcome.fallen;
    ++finished;
    return row;
}

std::vector<int> BalanceTally::ContentProblems() const {
    std::vector<int> problems;
    for (const BalanceRow& row : rows) {
        // An incomplete row is passed over: with 0 won in 19 of 20 runs, the last could still be a
        // win.
        if (row.skill == 1.0f && RowComplete(row) && row.won == 0) problems.push_back(row.stage);
    }
    return problems;
}

std::string BalanceTally::Table() const {
    std::string table;
    for (const float skill : skills) {
        table += Formatted("skill %.2f (%s)\n", skill, Counted(seeds, "seed", "seeds").c_str());
        table += "stage  runs  win rate  mean shots  mean time  fallen per shot\n";
        for (const BalanceRow& row : rows) {
            if (row.skill != skill || row.runs == 0) continue;
            table += Formatted("%5d  %4d  %7.0f%%  %10.1f  %7.1f s  %15.2f\n", row.stage, row.runs, 100.0 * row.WinRate(), row.MeanShots(),
                            row.MeanSeconds(), row.FallenPerShot());
        }
    }
    for (const int stage : ContentProblems()) {
        table += Formatted("content problem: stage %d: a player of skill 1 won none of %s\n", stage, Counted(seeds, "seed", "seeds").c_str());
    }
    return table;
}

std::string BalanceTally::Json() const {
    std::string json = Formatted("{\n  \"seeds\": %d,\n  \"firstSeed\": %llu,\n  \"stages\": %d,\n  \"runs\": %d,\n  \"finished\": %d,\n  \"skills\": [",
                              seeds, static_cast<unsigned long long>(firstSeed), stages, Total(), finished);
    for (std::size_t i = 0; i < skills.size(); ++i) json += Formatted("%s%.3g", i ? ", " : "", skills[i]);
    json += "],\n  \"rows\": [";
    bool first = true;
    // Unlike the table, this keeps rows without runs; their rates and means are 0.
    for (const BalanceRow& row : rows) {
        json += Formatted("%s\n    {\"skill\": %.3g, \"stage\": %d, \"runs\": %d, \"won\": %d, \"winRate\": %.4f, \"meanShots\": %.3f, "
                       "\"meanSeconds\": %.3f, \"fallenPerShot\": %.4f}",
                       first ? "" : ",", row.skill, row.stage, row.runs, row.won, row.WinRate(), row.MeanShots(), row.MeanSeconds(),
                       row.FallenPerShot());
        // The comma goes before each row but the first, as JSON allows none after the last.
        first = false;
    }
    json += "\n  ],\n  \"contentProblems\": [";
    const std::vector<int> problems = ContentProblems();
    for (std::size_t i = 0; i < problems.size(); ++i) json += Formatted("%s%d", i ? ", " : "", problems[i]);
    json += "]\n}\n";
    return json;
}

}  // namespace App
