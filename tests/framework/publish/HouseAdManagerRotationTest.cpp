/*
 * Checks which app the rotation chooses over a series of showings. The choice depends on the list
 * last read, the installed packages, the component's show numbers, and the index, show count and
 * tapped flag saved through SaveDataManager. Each test sets the installed packages before it reads
 * the list, then plays the panel's part: ask for the app, count the showing, perhaps mark a tap. A
 * manager has to be placed first, or nothing is chosen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/publish/HouseAdManager.h"
#include "framework/services/SaveDataManager.h"
#include "tests/framework/publish/HouseAdFixture.h"

using namespace Engine;
using Quorvel::Standard::HouseAdManager;
using Quorvel::Standard::SaveDataManager;

namespace {

/// The rotation as a panel drives it: each showing asks for the app and then counts itself.
class HouseAdRotation : public Testing::HouseAdFixture {
protected:
    /// One showing; `tap` marks the app tapped after it.
    int Show(bool tap = false) {
        // Thrown away after each showing, whereas link and haveToLoad are members and carry over
        // from one showing to the next, as they would in a panel.
        std::string name;
        std::string contents;
        const int index = HouseAdManager::LoadNativeData(nullptr, nullptr, link, name, contents, haveToLoad);
        // Counted after the choice, so LoadNativeData sees only the showings already finished.
        // Counting first would switch apps one showing early.
        SaveDataManager::SetNativeShowNum(SaveDataManager::NativeShowNum() + 1);
        if (tap) SaveDataManager::SetNativeClicked(true);
        return index;
    }
    std::vector<int> Shows(int count) {
        std::vector<int> indices;
        for (int i = 0; i < count; ++i) indices.push_back(Show());
        return indices;
    }

    std::string link;
    bool haveToLoad = true;
};

}  // namespace

// After three showings the count is 3, so the fourth call moves on to app 1 and counts from 0
// again. After app 2 the index wraps, which makes the tenth showing app 0.
TEST_F(HouseAdRotation, AnUntappedAppIsShownThreeTimesThenTheNextTakesItsPlace) {
    PlaceManager();
    HouseAdManager::ParseNativeData(Testing::HouseAdList(0, 3));
    EXPECT_EQ(Shows(10), (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 0}));
}

// The tapped showing is the first of six: five more of app 0 follow, then app 1.
TEST_F(HouseAdRotation, ATappedAppIsShownUntilItsCountReachesSix) {
    PlaceManager();
    HouseAdManager::ParseNativeData(Testing::HouseAdList(0, 2));
    EXPECT_EQ(Show(true), 0);
    EXPECT_EQ(Shows(6), (std::vector<int>{0, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(SaveDataManager::NativeClicked()) << "the next app starts untapped";
}

// With a default of 1, each untapped app gives way after a single showing.
TEST_F(HouseAdRotation, TheShowNumbersComeFromTheComponent) {
    PlaceManager(R"("defaultShowNum": 1, "clickedShowNum": 2)");
    HouseAdManager::ParseNativeData(Testing::HouseAdList(0, 3));
    EXPECT_EQ(Shows(3), (std::vector<int>{0, 1, 2}));
}

// b1 is the one boost app missing from the device, so the search for a successor comes back to it
// even after its three showings. The link is checked because index 1 would fit n1 just as well.
TEST_F(HouseAdRotation, WhileABoostAppIsNotInstalledOnlyItIsShown) {
    device.installedPackages = {"com.quorvel.b0", "com.quorvel.b2"};
    PlaceManager();
    HouseAdManager::ParseNativeData(Testing::HouseAdList(3, 2));
    EXPECT_TRUE(HouseAdManager::HaveToShowNativeBoost());
    EXPECT_EQ(Shows(8), (std::vector<int>(8, 1)));
    EXPECT_EQ(link, "https://play.google.com/store/apps/details?id=com.quorvel.b1");
}

// The index counts within the section being shown, so 2 here means n2, reached by stepping over
// the installed n1.
TEST_F(HouseAdRotation, WithEveryBoostAppInstalledTheNormalSectionIsShownSkippingInstalledApps) {
    device.installedPackages = {"com.quorvel.b0", "com.quorvel.n1"};
    PlaceManager();
    HouseAdManager::ParseNativeData(Testing::HouseAdList(1, 3));
    EXPECT_FALSE(HouseAdManager::HaveToShowNativeBoost());
    EXPECT_TRUE(HouseAdManager::HaveToShowNativeNormal());
    EXPECT_EQ(Shows(7), (std::vector<int>{0, 0, 0, 2, 2, 2, 0}));
}

// No app is left to move to, so the saved index is kept instead of being reset or searched for
// without end.
TEST_F(HouseAdRotation, WithEveryAppInstalledTheIndexStays) {
    device.installedPackages = {"com.quorvel.n0", "com.quorvel.n1"};
    PlaceManager();
    HouseAdManager::ParseNativeData(Testing::HouseAdList(0, 2));
    SaveDataManager::SetNativeIndex(1);
    EXPECT_FALSE(HouseAdManager::HaveToShowNativeNormal());
    EXPECT_EQ(Shows(2), (std::vector<int>{1, 1}));
}

TEST_F(HouseAdRotation, TheChosenAppIsHandedBackOnlyWhenItIsLoaded) {
    PlaceManager();
    HouseAdManager::ParseNativeData(Testing::HouseAdList(0, 2));
    std::string name;
    std::string contents;
    EXPECT_EQ(HouseAdManager::LoadNativeData(nullptr, nullptr, link, name, contents, haveToLoad), 0);
    EXPECT_EQ(link, "https://play.google.com/store/apps/details?id=com.quorvel.n0");
    EXPECT_EQ(name, "Game n0");
    EXPECT_EQ(contents, "about n0");
    EXPECT_FALSE(haveToLoad);

    // The flag is now false, so the second call returns the same index but leaves the output
    // strings alone.
    std::string keptName = "kept";
    EXPECT_EQ(HouseAdManager::LoadNativeData(nullptr, nullptr, link, keptName, contents, haveToLoad), 0);
    EXPECT_EQ(keptName, "kept") << "the panel keeps what it shows";
}

// Index 5 cannot belong to a list of two. The count and the tapped flag were saved for that lost
// app, so they are reset with the index; the final count of 1 is Show's own.
TEST_F(HouseAdRotation, ASavedIndexOutsideTheListStartsTheRotationAgain) {
    PlaceManager();
    HouseAdManager::ParseNativeData(Testing::HouseAdList(0, 2));
    SaveDataManager::SetNativeIndex(5);
    SaveDataManager::SetNativeShowNum(1);
    SaveDataManager::SetNativeClicked(true);
    haveToLoad = false;
    EXPECT_EQ(Show(), 0);
    EXPECT_FALSE(haveToLoad) << "the app at the reset index was loaded";
    EXPECT_EQ(SaveDataManager::NativeIndex(), 0);
    EXPECT_EQ(SaveDataManager::NativeShowNum(), 1) << "counted from 0";
    EXPECT_FALSE(SaveDataManager::NativeClicked());
    EXPECT_EQ(log.Count(LogLevel::Warning, "the saved house-ad index 5 lies outside the 2 apps shown"), 1);
}

// No list has been read, so the section is empty. The saved index 3 must survive this, because it
// may be valid once a list arrives.
TEST_F(HouseAdRotation, AnEmptySectionGivesZeroAndTouchesNothing) {
    PlaceManager();
    SaveDataManager::SetNativeIndex(3);
    std::string name = "unchanged";
    std::string contents;
    link = "unchanged";
    EXPECT_EQ(HouseAdManager::LoadNativeData(nullptr, nullptr, link, name, contents, haveToLoad), 0);
    EXPECT_EQ(link, "unchanged");
    EXPECT_EQ(name, "unchanged");
    EXPECT_TRUE(haveToLoad);
    EXPECT_EQ(SaveDataManager::NativeIndex(), 3);
}

// Returns 0 although the saved index is 1, and the two calls log one warning between them.
TEST_F(HouseAdRotation, WithoutAManagerNothingIsChosen) {
    HouseAdManager::ParseNativeData(Testing::HouseAdList(0, 2));
    SaveDataManager::SetNativeIndex(1);
    EXPECT_EQ(Show(), 0);
    EXPECT_EQ(Show(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no HouseAdManager in the active engine context"), 1) << "said once";
}
