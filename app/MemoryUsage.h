#pragma once
// Resident memory of this process, as the kernel reports it.

#include <cstddef>

namespace App {

/// Peak resident set size so far, in bytes.
std::size_t PeakResidentBytes();
/// Current resident set size, in bytes; 0 when it cannot be read.
std::size_t CurrentResidentBytes();

}  // namespace App
