#pragma once
// The problems of a content folder, each counted once. A file that fails
// because a template it copies fails repeats that template's error inside its
// own ("Game.json: object 'Deployment', field 'template': Deployment.json:
// ..."), and copies of one component report the same text; such a problem is
// no problem of its own but a consequence of the one it quotes.

#include <string>
#include <vector>

namespace Engine {

struct ContentProblem {
    /// What is wrong, naming the file.
    std::string text;
    /// The places this problem stops too, each what a quoting problem says
    /// before the quote ("Game.json: object 'Deployment', field 'template'").
    std::vector<std::string> alsoStops;
};

/// `texts` with every text that quotes another (holds its whole text) folded
/// into the one it quotes; exact repeats fold silently. In the order of `texts`.
[[nodiscard]] std::vector<ContentProblem> GroupContentProblems(const std::vector<std::string>& texts);

/// "0 problems", "1 problem", "2 problems".
[[nodiscard]] std::string ProblemCount(std::size_t count);

}  // namespace Engine
