#include "platform/content/ContentProblems.h"

#include <cstddef>

namespace Engine {
namespace {

/// The index of the shortest other text that `texts[i]` quotes; of two equal
/// texts the later quotes the earlier. `i` itself when it quotes none. The
/// shortest is never a quote itself: what it would quote, `texts[i]` quotes too.
std::size_t QuotedBy(const std::vector<std::string>& texts, std::size_t i) {
    std::size_t found = i;
    for (std::size_t j = 0; j < texts.size(); ++j) {
        if (j == i || texts[j].size() > texts[i].size()) continue;
        if (texts[j].size() == texts[i].size() && (j > i || texts[j] != texts[i])) continue;
        if (texts[i].find(texts[j]) == std::string::npos) continue;
        if (found == i || texts[j].size() < texts[found].size()) found = j;
    }
    return found;
}

/// What `quoting` says before it quotes `quoted`, without the ": " that leads to the quote.
std::string Lead(const std::string& quoting, const std::string& quoted) {
    std::string lead = quoting.substr(0, quoting.find(quoted));
    while (!lead.empty() && (lead.back() == ' ' || lead.back() == ':')) lead.pop_back();
    return lead;
}

}  // namespace

std::vector<ContentProblem> GroupContentProblems(const std::vector<std::string>& texts) {
    std::vector<ContentProblem> problems;
    // The problem each text stands for, as an index into `problems`.
    std::vector<std::size_t> slot(texts.size());
    std::vector<std::size_t> roots(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) roots[i] = QuotedBy(texts, i);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (roots[i] != i) continue;
        slot[i] = problems.size();
        problems.push_back({texts[i], {}});
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (roots[i] == i) continue;
        std::string lead = Lead(texts[i], texts[roots[i]]);
        if (!lead.empty()) problems[slot[roots[i]]].alsoStops.push_back(std::move(lead));
    }
    return problems;
}

std::string ProblemCount(std::size_t count) { return std::to_string(count) + (count == 1 ? " problem" : " problems"); }

}  // namespace Engine
