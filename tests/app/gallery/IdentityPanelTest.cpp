/*
 * Opens the gallery at its identities page and checks what the rows show and what the draw button
 * changes. The fixture starts a session on a temporary store, then puts a scripted random source
 * into the session's context before stepping it. One test reads the six rows as they stand after
 * opening; the other queues exact values, clicks the button and compares row 1 with the identity
 * they lead to.
 */
#include "app/gallery/IdentityPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/gallery/GalleryStart.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/device/CultureData.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/app/gallery/GalleryRun.h"
#include "tests/common/ScriptedRandom.h"
#include "tests/common/StoreFixture.h"

namespace Gallery {
namespace {

using namespace Engine;

/// The gallery opened at the identities page, its draws scripted.
class IdentityPage : public ::testing::Test {
protected:
    void SetUp() override {
        // A player with a country of their own: a draw of it then always names one.
        store.get()->SetString("CountryName", "France");
        auto started = StartGallery(GallerySettings(SINKHOLE_CONTENT_DIR, store.get()), "FrameworkIdentities");
        ASSERT_TRUE(started) << started.ErrorText();
        session = std::move(started.Value());
        // The provider needs the session's context, so it is made once the session exists.
        // Declared after the session, it is also destroyed before it, while that context still
        // lives.
        provided.emplace(session->Context(), random);
        session->Step();
    }

    SceneObject& Find(const std::string& path) {
        Transform* found = session->GetScene().Find("UI")->GetTransform().Find("Page/FrameworkIdentities/" + path);
        if (!found) throw std::runtime_error("no object " + path + " on the page");
        return found->Object();
    }
    std::string TextOf(const std::string& row) { return Find(row + "/Identity").GetComponent<Text>()->GetText(); }

    LogCapture log;
    Testing::TempStore store;
    Testing::ScriptedRandom random;
    std::unique_ptr<Game::GameSession> session;
    std::optional<ProvidedService<RandomSource>> provided;
};

}  // namespace

TEST_F(IdentityPage, EveryRowShowsANameACountryAndItsFlag) {
    for (int row = 1; row <= 6; ++row) {
        const std::string path = "Row" + std::to_string(row);
        const std::string text = TextOf(path);
        // Without this stop a text lacking the line break would go on: npos + 1 wraps to 0, and
        // the whole text would be taken for the country below.
        ASSERT_NE(text.find('\n'), std::string::npos) << text;
        EXPECT_EQ(text.find("(no flag)"), std::string::npos) << text;
        const Image& flag = *Find(path + "/Flag").GetComponent<Image>();
        EXPECT_TRUE(flag.Enabled());
        ASSERT_NE(flag.GetSprite(), nullptr);
        const std::string country = text.substr(text.find('\n') + 1);
        EXPECT_TRUE(CultureData::Current().EqualIgnoringAccents(flag.GetSprite()->Name(), country))
            << flag.GetSprite()->Name() << " is not the flag of " << country;
    }
}

TEST_F(IdentityPage, TheButtonDrawsAgain) {
    // Row 1: a generated name (a = 0, then five characters), then a frequent country (a = 50, the first).
    random.Queue({0, 1, 97, 1, 98, 1, 99, 0, 49, 0, 50, 50, 0});
    // After the leading 0 the values go in pairs, one pair per character, the second number being
    // the character's code: 1, 97 gives a, 1, 98 gives b, 1, 99 gives c, 0, 49 gives 1 and 0, 50
    // gives 2. The closing 50, 0 picks the country.
    ClickAt(*session, Find("Draw"));
    EXPECT_EQ(TextOf("Row1"), "Playerabc12\nUnited States");
    EXPECT_EQ(Find("Row1/Flag").GetComponent<Image>()->GetSprite()->Name(), "United States");
}

}  // namespace Gallery
