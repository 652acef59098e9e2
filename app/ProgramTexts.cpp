/*
 * Holds the --help and --version texts as finished strings; both end in a newline, so a caller can
 * print them as they are.
 */
#include "app/ProgramTexts.h"

namespace App {

// Defaults and ranges are written out here as plain text and are not taken from the code that
// parses the options. A changed default, such as the 3 stages of --stages, has to be edited here
// as well or the help will disagree with the program.
std::string UsageText() {
    // The pieces are adjacent literals that the compiler joins into one, so each output line needs
    // its own \n; without it two lines would run together. Descriptions start after 22 characters:
    // "  --help" is 8 characters and is followed by 14 spaces. "  --gallery-page NAME" takes 21
    // and just fits with one space, while --house-ads-server URL is too long and puts its
    // description on the next line.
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
           "  --skill S           how well the built-in player plays, 0 to 1 (default 0.5);\n"
           "                      at 1 it plays its best\n"
           "  --record FILE       write the run's input to FILE, to play it back with --replay;\n"
           "                      a recorded run is offline (network answers cannot be replayed)\n"
           "  --replay FILE       play back the run recorded in FILE, headless or in a window,\n"
           "                      with saved data of its own; prints the final state's hash\n"
           "  --balance           autoplay every stage with --seeds seeds at each --skill given\n"
           "                      (several may be) and report the win rates per stage, with\n"
           "                      balance.svg and balance.json in --out\n"
           "  --seeds N           seeds per stage and skill of --balance, 1 to 10000 (default 20)\n"
           "  --out DIR           folder of --balance's files (default: the current folder)\n"
           "  --jobs N            child processes of --balance, 1 to 1024 (default: one per core)\n"
           "  --frames N          frames to run headless without a player, 0 to 1000000000\n"
           "                      (default 600); with a window, stop after N frames\n"
           "  --screenshot FILE   render --frames frames offscreen and write the last as a PNG\n"
           "  --frame-stats       print the median, 99th percentile and longest frame times\n"
           "                      at exit; headless, the median and 99th percentile of\n"
           "                      the frame steps\n"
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

// The first piece is made a std::string because two plain C strings cannot be added with +; from
// there on, each + appends to that string.
std::string VersionText() { return std::string("sinkhole ") + SINKHOLE_VERSION + "\n"; }

}  // namespace App
