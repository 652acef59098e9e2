#pragma once
// How long the process has run, from the kernel's record of its start (in
// clock ticks, 10 ms on Linux), so that start-up figures include what runs
// before main: loading and linking the libraries.

#include <optional>

namespace App {

/// Seconds since this process started (in the browser: since the page opened);
/// empty when the kernel's record cannot be read.
std::optional<double> ProcessAgeSeconds();

}  // namespace App
