/*
 * Checks that the Wi-Fi switch starts the given program with the right arguments, and that a
 * program that can't be started is logged. A small shell script takes the place of nmcli and
 * leaves its arguments in a file, which Arguments() waits for because the test does not assume
 * that Switch returns after the program has ended.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/desktop/NmcliWifiSwitch.h"
#include "tests/platform/files/TempFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A stand-in for nmcli in a folder of its own that writes its arguments, one a
// line, to "arguments" in that folder.
class NmcliWifiSwitchTest : public ::testing::Test {
protected:
    NmcliWifiSwitchTest() {
        // The script writes to a .part file and then renames it within the same folder, so the
        // waiting test can't read half-written arguments. The stream is a temporary and closes at
        // the end of this statement, before the script is run.
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (folder / "arguments.part").string()
                               << "'\nmv '" << (folder / "arguments.part").string() << "' '" << arguments.string()
                               << "'\n";
        ::chmod(program.c_str(), 0755);
    }

    // What the stand-in was called with, once it has written it; "" when it never was.
    std::string Arguments() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!fs::exists(arguments) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ifstream in(arguments);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Must stay first of the three: the two paths below are made from it in their initialisers.
    TempFolder folder;
    fs::path program = folder / "nmcli";
    fs::path arguments = folder / "arguments";
};

TEST_F(NmcliWifiSwitchTest, AsksNetworkManagersRadioForWifiOnOrOff) {
    EXPECT_TRUE(NmcliWifiSwitch(program.string()).Switch(false));
    EXPECT_EQ(Arguments(), "radio\nwifi\noff\n");
    // Without this the second Arguments() would return at once with the "off" of the first run.
    fs::remove(arguments);
    EXPECT_TRUE(NmcliWifiSwitch(program.string()).Switch(true));
    EXPECT_EQ(Arguments(), "radio\nwifi\non\n");
}

TEST_F(NmcliWifiSwitchTest, AMissingProgramIsLoggedAndStartsNothing) {
    LogCapture log;
    const std::string marker = (folder / "ran").string();
    // A missing path, a bare name to be searched for, and a text that would create the marker if a
    // shell read it.
    for (const std::string& name : std::vector<std::string>{(folder / "no-nmcli").string(), "no-such-nmcli-program",
                                                          "true; touch " + marker}) {
        EXPECT_FALSE(NmcliWifiSwitch(name).Switch(true)) << name;
        EXPECT_EQ(log.Count(LogLevel::Error, "Cannot start '" + name + "' to switch Wi-Fi on"), 1) << name;
    }
    // Gives a wrongly started command time to create the marker, since an immediate check could
    // pass too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(marker)) << "the program name reached a shell";
}

}  // namespace
