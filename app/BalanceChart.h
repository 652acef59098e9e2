#pragma once
// The picture of a balance report: the win rate per stage, one line per skill
// with a band around it (the 95% Wilson interval of its runs), and the stages
// that are a content problem marked.

#include <string>

#include "app/BalanceTally.h"

namespace App {

/// An SVG document of `tally`'s win rates.
std::string BalanceSvg(const BalanceTally& tally);

}  // namespace App
