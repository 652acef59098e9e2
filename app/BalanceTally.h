#pragma once
// What a balance report adds up: the runs of every stage at every skill with
// every seed, in a fixed order (skill, then stage, then seed), as they finish
// in any order; and the report of them as a table and as JSON.

#include <cstdint>
#include <string>
#include <vector>

#include "app/BalanceJob.h"

namespace App {

/// One stage at one skill, over the runs finished.
struct BalanceRow {
    float skill = 0.0f;
    int stage = 0;
    int runs = 0;
    int won = 0;
    long shots = 0;
    double seconds = 0.0;
    long fallen = 0;

    double WinRate() const { return runs ? static_cast<double>(won) / runs : 0.0; }
    double MeanShots() const { return runs ? static_cast<double>(shots) / runs : 0.0; }
    double MeanSeconds() const { return runs ? seconds / runs : 0.0; }
    double FallenPerShot() const { return shots ? static_cast<double>(fallen) / static_cast<double>(shots) : 0.0; }
};

struct BalanceRunSpec {
    float skill;
    int stage;
    std::uint64_t seed;
};

class BalanceTally {
public:
    /// `skills` in the order given; seeds are firstSeed, firstSeed + 1, ...
    BalanceTally(std::vector<float> skills, int stages, int seeds, std::uint64_t firstSeed);

    int Total() const { return static_cast<int>(rows.size()) * seeds; }
    int Finished() const { return finished; }
    BalanceRunSpec Run(int index) const;
    /// Adds run `index`'s outcome; returns its row.
    const BalanceRow& Add(int index, const BalanceOutcome& outcome);
    bool RowComplete(const BalanceRow& row) const { return row.runs == seeds; }

    const std::vector<float>& Skills() const { return skills; }
    int Stages() const { return stages; }
    int Seeds() const { return seeds; }
    const std::vector<BalanceRow>& Rows() const { return rows; }
    /// The stages that a player of skill 1 won none of all its seeds of: a content problem.
    /// Empty when skill 1 is not among the skills or its runs have not all finished.
    std::vector<int> ContentProblems() const;

    /// The table printed at the end: per skill, a line per stage with runs.
    std::string Table() const;
    std::string Json() const;

private:
    std::vector<float> skills;
    int stages;
    int seeds;
    std::uint64_t firstSeed;
    std::vector<BalanceRow> rows;  // skill-major, then stage
    int finished = 0;
};

}  // namespace App
