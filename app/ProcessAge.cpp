#include "app/ProcessAge.h"

#include <time.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Log.h"

namespace App {

std::optional<double> ProcessAgeSeconds() {
#ifdef __EMSCRIPTEN__
    // In the browser the program is the page: its age is the page's (performance.now()).
    return emscripten_get_now() / 1000.0;
#else
    std::ifstream file("/proc/self/stat");
    std::string line;
    if (!std::getline(file, line)) {
        Engine::Log::Warning("cannot read /proc/self/stat: the process's age is unknown");
        return std::nullopt;
    }
    // The command name (field 2) is in parentheses and may hold spaces: count fields after it.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream rest(line.substr(close + 1));
    std::string field;
    // Fields 3 to 21, then the start time (field 22) in clock ticks since boot.
    for (int i = 3; i <= 21 && rest >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(rest >> startTicks)) return std::nullopt;
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    timespec now{};
    if (ticksPerSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
    const double started = static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
#endif
}

}  // namespace App
