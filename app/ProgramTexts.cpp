#include "app/ProgramTexts.h"

namespace App {

std::string UsageText() {
    return "Usage: sinkhole [options]\n"
           "\n"
           "Options (an option's value may also be given as --option=VALUE):\n"
           "  --help              show this text and exit\n"
           "  --version           show the version and exit\n"
           "  --headless          run without a window\n"
           "  --autoplay          let the built-in player play\n"
           "  --stages N          stages the headless player plays, 1 to 1000000 (default 3)\n"
           "  --stage K           start at stage K, 1 to the number of stages\n"
           "  --seed S            seed of the built-in player (same seed, same run)\n"
           "  --frames N          frames to run headless without a player, 0 to 1000000000\n"
           "                      (default 600); with a window, stop after N frames\n"
           "  --screenshot FILE   render --frames frames offscreen and write the last as a PNG\n"
           "  --frame-stats       print the median and 99th percentile frame times at exit;\n"
           "                      headless, the times of the frame steps\n"
           "  --quiet             print only errors (and what --frame-stats asks for)\n"
           "  --data-dir DIR      folder of the saved data (default $XDG_DATA_HOME/sinkhole)\n"
           "  --cache-dir DIR     folder of the temporary cache (default $XDG_CACHE_HOME/sinkhole)\n"
           "  --content-dir DIR   folder of the game content (default: found from the program's\n"
           "                      folder, ../share/sinkhole/content when installed)\n"
           "  --gallery           show the gallery of what the engine can show, one page per\n"
           "                      piece, instead of the game; without a window, list its pages\n"
           "  --gallery-page NAME open the gallery at page NAME (with --screenshot: that page)\n"
           "  --offline           behave as if there were no network connection\n"
           "  --no-ads            play without advertising (no interstitial between stages)\n"
           "  --house-ads-server URL\n"
           "                      fetch the house ads (and the rest of the maker's server\n"
           "                      files) from URL for this run, plain http allowed to this\n"
           "                      machine: e.g. http://127.0.0.1:8765 for sinkhole-serve\n";
}

std::string VersionText() { return std::string("sinkhole ") + SINKHOLE_VERSION + "\n"; }

}  // namespace App
