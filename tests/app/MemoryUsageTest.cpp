#include "app/MemoryUsage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace App {
namespace {

// The kernel counts the pages behind the peak lazily: growing memory a page at
// a time leaves that count behind the current one at most readings.
TEST(MemoryUsage, PeakIsNeverBelowTheCurrentSizeWhileMemoryGrowsAndShrinks) {
    constexpr std::size_t Page = 4096;
    constexpr std::size_t Pages = 4096;  // 16 MB
    const std::size_t before = ReadResidentMemory().current;
    std::size_t highestCurrent = 0;
    {
        // Not value-initialised: each page becomes resident when the loop touches it.
        const auto block = std::make_unique_for_overwrite<volatile char[]>(Page * Pages);
        for (std::size_t page = 0; page < Pages; ++page) {
            block[page * Page] = 1;
            if (page % 37 != 0) continue;
            const ResidentMemory memory = ReadResidentMemory();
            ASSERT_GE(memory.peak, memory.current) << "after touching " << page + 1 << " pages";
            highestCurrent = std::max(highestCurrent, memory.current);
        }
    }
    const ResidentMemory after = ReadResidentMemory();
    EXPECT_GE(highestCurrent, before + 15 * 1024 * 1024) << "the touched block is resident";
    EXPECT_GE(after.peak, after.current);
    // The freed block's pages are in the peak (up to the kernel's lag of a few pages per processor).
    EXPECT_GE(after.peak + 4 * 1024 * 1024, highestCurrent);
}

}  // namespace
}  // namespace App
