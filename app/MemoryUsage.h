#pragma once
// Resident memory of this process, as the kernel reports it.

#include <cstddef>

namespace App {

struct ResidentMemory {
    std::size_t current = 0;  // bytes; 0 when /proc/self/statm cannot be read
    std::size_t peak = 0;     // bytes, never below `current`
};

/// Current resident set size, in bytes; 0 when it cannot be read.
std::size_t CurrentResidentBytes();

/// The current and the peak resident set size, read together. The peak is
/// getrusage's ru_maxrss, raised to the current size: the kernel keeps it from a
/// cheaper, lagging page count than the one /proc/self/statm reports, so alone it
/// can fall a little below the current figure.
ResidentMemory ReadResidentMemory();

}  // namespace App
