/*
 * Checks that Device answers from the settings of the active context where a value is forced, and
 * from the real machine where it is not. Each forced field stands alone, so a test may set one and
 * leave the others to MachineDescription. The description read from the machine is stored in the
 * context, and one test alters that stored copy to prove it is used again. The last test covers
 * the two states the fixture can't give: no context, and a context without settings.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/MachineDescription.h"

using namespace Engine;

namespace {

// An active context whose device settings the test sets.
class DeviceTest : public ::testing::Test {
protected:
    EngineContext context;
    DeviceSettings& settings = context.Emplace<DeviceSettings>();
    ActiveContext active{context};
    LogCapture log;
};

TEST_F(DeviceTest, AForcedOnlineAnswerWinsEitherWay) {
    settings.online = false;
    EXPECT_EQ(Device::Reachability(), Reachability::NotReachable);
    EXPECT_FALSE(Device::IsConnected());
    settings.online = true;
    EXPECT_EQ(Device::Reachability(), Reachability::ViaLocalAreaNetwork);
    EXPECT_TRUE(Device::IsConnected());
    settings.online = false;
    EXPECT_FALSE(Device::IsConnected()) << "a forced answer is not cached";
}

TEST_F(DeviceTest, UnforcedTheDesktopAnswersForItself) {
    const Reachability answer = Device::Reachability();
    // The machine running the test may be online or not, so this pins what holds either way: a
    // desktop has no carrier network, and IsConnected agrees with Reachability.
    EXPECT_NE(answer, Reachability::ViaCarrierNetwork);
    EXPECT_EQ(Device::IsConnected(), answer == Reachability::ViaLocalAreaNetwork);
}

TEST_F(DeviceTest, ForcedDescriptionsWinAndEachUnforcedOneIsTheMachines) {
    settings.productName = "Pixel 8";
    settings.osDescription = "Android OS 14 / API-34 (AP1A.240305.019)";

    EXPECT_EQ(Device::ProductName(), "Pixel 8");
    EXPECT_EQ(Device::OperatingSystem(), "Android OS 14 / API-34 (AP1A.240305.019)");
    EXPECT_EQ(Device::DeviceModel(), MachineDescription::Read().deviceModel);

    settings.deviceModel = "Google Pixel 8";
    EXPECT_EQ(Device::DeviceModel(), "Google Pixel 8");
}

TEST_F(DeviceTest, TheMachineIsDescribedOncePerContext) {
    EXPECT_EQ(Device::ProductName(), MachineDescription::Read().productName);
    ASSERT_NE(context.Find<MachineDescription>(), nullptr);
    // Writing a name no machine gave into the stored description shows that the next answer comes
    // from it and not from a second reading.
    context.Find<MachineDescription>()->productName = "Kept";
    EXPECT_EQ(Device::ProductName(), "Kept");
}

TEST(Device, WithoutSettingsOrAContextTheRealAnswersAreGiven) {
    LogCapture log;
    EXPECT_FALSE(Device::ProductName().empty());
    EXPECT_FALSE(Device::DeviceModel().empty());
    EXPECT_EQ(Device::OperatingSystem(), MachineDescription::Read().osDescription);
    EXPECT_NE(Device::Reachability(), Reachability::ViaCarrierNetwork);

    // From here a context is active but holds no DeviceSettings, which must lead to the real
    // answers too.
    EngineContext context;
    ActiveContext active(context);
    EXPECT_FALSE(Device::OperatingSystem().empty());
    EXPECT_NE(Device::Reachability(), Reachability::ViaCarrierNetwork);
}

}  // namespace
