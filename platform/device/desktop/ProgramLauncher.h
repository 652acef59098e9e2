#pragma once
// Starts a desktop program for a phone facility (the URL handler, the Wi-Fi
// switch): the program is started directly with its argument vector, never
// through a shell, so nothing in an argument is interpreted. StartProgram
// returns once the program has started; a thread of its own waits for it to
// end (so it leaves no defunct process) and logs how it ended. The program
// gets /dev/null as input, no other descriptor of the game (a lock or a store
// file must not outlive the game in a browser) and default signal handling.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Starts `arguments[0]` (looked up on PATH unless it holds a '/') with
/// `arguments` as its argument vector. `purpose` completes the log lines
/// ("Cannot start 'nmcli' to switch Wi-Fi off: ..."; "'nmcli' did not switch
/// Wi-Fi off: it exited with status 10"). `doneNote`, when not empty, is logged
/// as information once the program has ended successfully. False when the
/// program cannot be started (logged as an error).
bool StartProgram(const std::vector<std::string>& arguments, std::string_view purpose, std::string_view doneNote = {});

}  // namespace Engine
