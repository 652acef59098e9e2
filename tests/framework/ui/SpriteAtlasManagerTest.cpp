// Sprites by name from one atlas: the preview and thumbnail names, copies
// named "(Clone)", and lookups that find nothing (an unknown name, no atlas).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/SpriteAtlasManager.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/paint/AtlasBuilder.h"
#include "tests/common/CaseName.h"
#include "tests/framework/ui/StandardUiFixture.h"

using namespace Engine;
using Quorvel::Standard::SpriteAtlasManager;

namespace {

/// An atlas of blank 4 x 4 pictures with these names, in this order.
std::shared_ptr<SpriteAtlas> AtlasOf(const std::vector<std::string>& names) {
    AtlasBuilder builder;
    // The painter draws nothing because only the names matter. Tests pick sprites by position from
    // Sprites(), so the order of adding counts.
    for (const std::string& name : names) builder.Add(name, 4, 4, [](Painter&) {});
    return builder.Build("Test");
}

class SpriteAtlasLookup : public Testing::StandardUiFixture {
protected:
    /// A manager made with `atlas` (set before its creation step runs).
    SpriteAtlasManager& MakeManager(std::shared_ptr<SpriteAtlas> atlas, const std::string& name = "Atlases") {
        SceneObject& object = scene.CreateObject(name);
        object.SetActive(false);
        auto* manager = object.AddComponent<SpriteAtlasManager>();
        manager->spriteAtlas = std::move(atlas);
        // Switching the object on runs the manager's creation step, which builds the index from
        // the atlas set above. A second manager is switched off again during this call.
        object.SetActive(true);
        return *manager;
    }

    // Looks for a part of the message, so tests need to quote only the words they care about.
    bool LoggedError(const std::string& part) const { return log.Count(LogLevel::Error, part) > 0; }
};

struct NameCase {
    const char* name;
    // A plain function pointer: the lambdas in the table capture nothing and call the static
    // lookups, which find the manager through its instance.
    std::shared_ptr<Sprite> (*lookup)();
    const char* sprite;
};
class SpriteAtlasNames : public SpriteAtlasLookup, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SpriteAtlasNames, FindTheSpriteNamedInTwoDigitsAtLeast) {
    // "05" stands beside "5" and "Stage_03" beside "Stage_3", so a lookup that padded wrongly
    // would find the other sprite and fail the comparison, instead of finding nothing.
    const std::shared_ptr<SpriteAtlas> atlas = AtlasOf({"05", "07", "12", "123", "Stage_03", "Stage_10", "Stage_100", "5", "Stage_3"});
    MakeManager(atlas);
    const std::shared_ptr<Sprite> found = GetParam().lookup();
    ASSERT_NE(found, nullptr);
    // The expected sprite is fetched from the atlas by its exact name, so the manager's index is
    // checked against a separate path.
    EXPECT_EQ(found, atlas->GetSprite(GetParam().sprite));
}

INSTANTIATE_TEST_SUITE_P(
    Names, SpriteAtlasNames,
    ::testing::Values(NameCase{"PreviewFive", [] { return SpriteAtlasManager::GetSharkPreview(5); }, "05"},
                      NameCase{"PreviewTwelve", [] { return SpriteAtlasManager::GetSharkPreview(12); }, "12"},
                      NameCase{"PreviewThreeDigits", [] { return SpriteAtlasManager::GetSharkPreview(123); }, "123"},
                      NameCase{"StageThree", [] { return SpriteAtlasManager::GetStageThumbnail(3); }, "Stage_03"},
                      NameCase{"StageTen", [] { return SpriteAtlasManager::GetStageThumbnail(10); }, "Stage_10"},
                      NameCase{"StageHundred", [] { return SpriteAtlasManager::GetStageThumbnail(100); }, "Stage_100"},
                      NameCase{"ByName", [] { return SpriteAtlasManager::GetSprite("Stage_3"); }, "Stage_3"}),
    Testing::CaseName());

TEST_F(SpriteAtlasLookup, CopiesAreIndexedWithoutCloneAndALaterSpriteOfTheSameNameWins) {
    // Four sprites make three keys: "07(Clone)" becomes "07", "08" and "08(Clone)" both become
    // "08", and "(Clone)09(Clone)" becomes "09", so the mark goes wherever it stands in the name.
    const std::shared_ptr<SpriteAtlas> atlas = AtlasOf({"07(Clone)", "08", "08(Clone)", "(Clone)09(Clone)"});
    SpriteAtlasManager& manager = MakeManager(atlas);
    // `sprites` keeps every sprite of the atlas, while `spriteList` is the index by cleaned name
    // and holds one entry for each key.
    EXPECT_EQ(manager.sprites.size(), 4u);
    EXPECT_EQ(manager.spriteList.size(), 3u);
    EXPECT_EQ(SpriteAtlasManager::GetSharkPreview(7), atlas->Sprites()[0]);
    // Position 2 is "08(Clone)", which replaced the plain "08" at position 1 in the index.
    EXPECT_EQ(SpriteAtlasManager::GetSharkPreview(8), atlas->Sprites()[2]);
    EXPECT_EQ(SpriteAtlasManager::GetSharkPreview(9), atlas->Sprites()[3]);
}

TEST_F(SpriteAtlasLookup, AnUnknownNameGivesNothingAndSaysWhatWasAskedFor) {
    MakeManager(AtlasOf({"05"}));
    // The number 6 is asked for as "06", and the error must quote that padded name along with the
    // atlas's own name.
    EXPECT_EQ(SpriteAtlasManager::GetSharkPreview(6), nullptr);
    EXPECT_TRUE(LoggedError("no sprite named '06' in the atlas 'Test'"));
    EXPECT_EQ(SpriteAtlasManager::GetStageThumbnail(2), nullptr);
    EXPECT_TRUE(LoggedError("'Stage_02'"));
}

TEST_F(SpriteAtlasLookup, WithoutAnAtlasTheManagerIsTheInstanceAndLookupsGiveNothing) {
    // The creation step runs with a null atlas here and must still register the manager, leaving
    // the index empty.
    SpriteAtlasManager& manager = MakeManager(nullptr);
    EXPECT_EQ(SpriteAtlasManager::Instance(), &manager);
    EXPECT_TRUE(manager.spriteList.empty());
    EXPECT_EQ(SpriteAtlasManager::GetSharkPreview(5), nullptr);
    EXPECT_TRUE(LoggedError("(no atlas is set)"));
}

TEST_F(SpriteAtlasLookup, ASecondManagerDeactivatesItselfAndTheFirstKeepsAnswering) {
    const std::shared_ptr<SpriteAtlas> first = AtlasOf({"05"});
    SpriteAtlasManager& kept = MakeManager(first);
    // Both atlases have a sprite "05", but they are different objects, so the pointer comparison
    // at the end shows which manager answered.
    SpriteAtlasManager& second = MakeManager(AtlasOf({"05"}), "Second");
    EXPECT_EQ(SpriteAtlasManager::Instance(), &kept);
    EXPECT_FALSE(second.Object().ActiveSelf());
    EXPECT_TRUE(second.spriteList.empty()) << "the copy builds no index";
    EXPECT_EQ(SpriteAtlasManager::GetSharkPreview(5), first->Sprites()[0]);
}

// A plain TEST without the fixture: these names are worked out from the number alone and need no
// scene or manager.
TEST(SpriteAtlasManagerNames, AreTheNumberInTwoDigitsAtLeast) {
    EXPECT_EQ(SpriteAtlasManager::TwoDigits(0), "00");
    EXPECT_EQ(SpriteAtlasManager::TwoDigits(7), "07");
    // The minus sign counts towards the width, so "-3" already has two characters and gets no
    // zero.
    EXPECT_EQ(SpriteAtlasManager::TwoDigits(-3), "-3");
    EXPECT_EQ(SpriteAtlasManager::StageName(3), "Stage_03");
}

}  // namespace
