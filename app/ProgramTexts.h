#pragma once
// The texts the sinkhole command prints for --help and --version, shared by
// the command itself (app/launcher) and the game program it starts.

#include <string>

namespace App {

/// The options, one or two lines each.
std::string UsageText();
/// "sinkhole" and the version, on one line.
std::string VersionText();

}  // namespace App
