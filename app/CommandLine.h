#pragma once
// The options of the sinkhole executable.

#include <cstdint>
#include <string>
#include <vector>

namespace App {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool autoplay = false;
    int frames = 600;
    /// --frames was given: a window run also stops after that many frames.
    bool framesGiven = false;
    /// Write a picture of the last of `frames` frames to this PNG file and exit.
    std::string screenshot;
    /// Print the median and 99th percentile frame times when a window run ends.
    bool frameStats = false;
    int stages = 3;
    int stage = 0;
    std::uint64_t seed = 1;
    std::string dataDir;
    std::string cacheDir;
    std::string contentDir;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace App
