/*
 * Checks how the machine's product name and model are made from two DMI text files, and what they
 * become when the product is unknown. Each case writes its files to a temporary folder and hands
 * that folder to Read, so the result does not depend on the real machine. The last test reads the
 * real system and checks just the form of its description.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/MachineDescription.h"
#include "tests/common/CaseName.h"
#include "tests/platform/files/TempFolder.h"

using namespace Engine;

namespace {

struct DmiCase {
    std::string name;
    std::optional<std::string> productFile;  // nothing: no such file
    std::optional<std::string> vendorFile;
    std::string productName;
    std::string deviceModel;
};

class MachineDescriptionDmi : public ::testing::TestWithParam<DmiCase> {};

TEST_P(MachineDescriptionDmi, NamesTheMachineFromItsDmiFilesOrAsDesktop) {
    const DmiCase& c = GetParam();
    TempFolder dmi;
    // No value leaves the file missing, while an empty string creates an empty file; both must end
    // in the same fallback.
    if (c.productFile) std::ofstream(dmi / "product_name") << *c.productFile;
    if (c.vendorFile) std::ofstream(dmi / "sys_vendor") << *c.vendorFile;
    LogCapture log;

    const MachineDescription description = MachineDescription::Read(dmi.Path());

    EXPECT_EQ(description.productName, c.productName);
    EXPECT_EQ(description.deviceModel, c.deviceModel);
    // The Info line goes with the fallback. Using the expected name as the sign for it works as
    // long as no case has a product file that says "Desktop".
    EXPECT_EQ(log.Count(LogLevel::Info, "product_name"), c.productName == "Desktop" ? 1 : 0);
}

// The model is vendor, one blank, product, each trimmed first: " Dell Inc.\n" and "  \tOptiPlex
// 7090 \r\n" give "Dell Inc. OptiPlex 7090". A vendor without a product is not used at all.
INSTANTIATE_TEST_SUITE_P(
    Files, MachineDescriptionDmi,
    ::testing::Values(DmiCase{"ProductAndVendor", "ThinkPad X13 Gen 2i\n", "LENOVO\n", "ThinkPad X13 Gen 2i",
                              "LENOVO ThinkPad X13 Gen 2i"},
                      DmiCase{"SurroundingBlanksTrimmed", "  \tOptiPlex 7090 \r\n", " Dell Inc.\n", "OptiPlex 7090",
                              "Dell Inc. OptiPlex 7090"},
                      DmiCase{"ProductWithoutVendor", "Standard PC (Q35 + ICH9, 2009)\n", std::nullopt,
                              "Standard PC (Q35 + ICH9, 2009)", "Standard PC (Q35 + ICH9, 2009)"},
                      DmiCase{"NoFiles", std::nullopt, std::nullopt, "Desktop", "Desktop"},
                      DmiCase{"VendorWithoutProduct", std::nullopt, "QEMU\n", "Desktop", "Desktop"},
                      DmiCase{"BlankProduct", " \n", "QEMU\n", "Desktop", "Desktop"},
                      DmiCase{"EmptyProduct", "", "QEMU\n", "Desktop", "Desktop"}),
    Testing::CaseName{});

TEST(MachineDescription, TheOperatingSystemIsNamedWithItsReleaseAndMachine) {
    const std::string os = MachineDescription::Read().osDescription;
    EXPECT_TRUE(os.starts_with("Linux ")) << os;
    // Two blanks mean three words, as in "Linux 6.1.0 x86_64".
    EXPECT_EQ(std::count(os.begin(), os.end(), ' '), 2) << os;
    EXPECT_FALSE(os.ends_with(' ')) << os;
}

}  // namespace
