#pragma once
// --balance: the built-in player plays every stage with --seeds seeds at each
// --skill, in child processes (--jobs, one per core by default), and the win
// rate, mean shots, mean time and runners fallen per shot of each stage are
// printed and written to balance.svg and balance.json in --out. Skill 1 is
// always played too: a stage it wins with no seed is a content problem.

#include "app/CommandLine.h"

namespace App {

/// Returns the process exit code; a stop signal ends the children and the
/// runs finished so far are reported.
int RunBalance(const Options& options);

}  // namespace App
