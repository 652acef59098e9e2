/*
 * Takes the process's resident memory from two kernel sources and reconciles them. The current
 * size comes from /proc/self/statm and the peak from getrusage. A source that cannot be read logs
 * a warning and leaves its figure at 0.
 */
#include "app/MemoryUsage.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/Log.h"

namespace App {

std::size_t CurrentResidentBytes() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file) {
        Engine::Log::Warning("cannot read the resident memory from /proc/self/statm: ", std::strerror(errno));
        return 0;
    }
    unsigned long pages = 0, resident = 0;
    const int read = std::fscanf(file, "%lu %lu", &pages, &resident);
    std::fclose(file);
    if (read != 2) {
        Engine::Log::Warning("cannot read the resident memory: /proc/self/statm does not start with two numbers");
        return 0;
    }
    // statm counts in pages: 2500 resident pages of 4096 bytes make 10,240,000 bytes.
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

ResidentMemory ReadResidentMemory() {
    ResidentMemory memory;
    memory.current = CurrentResidentBytes();
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) {
        memory.peak = static_cast<std::size_t>(usage.ru_maxrss) * 1024;  // Linux reports kilobytes
    } else {
        Engine::Log::Warning("cannot read the peak resident memory (getrusage): ", std::strerror(errno));
    }
    // This also covers a failed getrusage: the peak is still 0 then and takes the current size.
    memory.peak = std::max(memory.peak, memory.current);
    return memory;
}

}  // namespace App
