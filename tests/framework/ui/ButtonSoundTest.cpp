// The click sound set in content: its sound by name, and what a misplaced one says.

#include <gtest/gtest.h>

#include <string>

#include "framework/ui/ButtonSound.h"
#include "platform/content/TemplateLoader.h"
#include "platform/core/Log.h"
#include "tests/framework/ui/StandardUiFixture.h"

using namespace Engine;
using Quorvel::Standard::ButtonSound;
using Quorvel::Standard::SoundType;

namespace {

class ButtonSoundContent : public Testing::StandardUiFixture {
protected:
    // Wraps a comma separated list of component objects into a template with a single object and
    // loads it. Content errors come back in the result, so a test must check that before using the
    // value.
    static Result<TemplateRef> Load(const std::string& components) {
        return LoadTemplate(Json::parse(R"({"name": "Click", "components": [)" + components + "]}"), "Click", "Click.json");
    }
};

TEST_F(ButtonSoundContent, TheSoundIsNamedAndDefaultsToTheButtonClick) {
    Result<TemplateRef> plain = Load(R"({"type": "Button"}, {"type": "ButtonSound"})");
    ASSERT_TRUE(plain) << plain.ErrorText();
    const ButtonSound* click = scene.Instantiate(*plain.Value()->Root()).GetComponent<ButtonSound>();
    ASSERT_NE(click, nullptr);
    // The content names neither field, so these are the component's defaults: the button click at
    // half volume.
    EXPECT_EQ(click->soundType, SoundType::Button);
    EXPECT_EQ(click->volumeScale, 0.5f);

    Result<TemplateRef> ring = Load(R"({"type": "Button"}, {"type": "ButtonSound", "soundType": "Ring", "volumeScale": 1})");
    ASSERT_TRUE(ring) << ring.ErrorText();
    EXPECT_EQ(scene.Instantiate(*ring.Value()->Root()).GetComponent<ButtonSound>()->soundType, SoundType::Ring);

    // An unknown sound name fails the whole load instead of falling back to the default. The error
    // names the field and lists the valid sounds.
    Result<TemplateRef> unknown = Load(R"({"type": "ButtonSound", "soundType": "Bell"})");
    ASSERT_FALSE(unknown);
    EXPECT_NE(unknown.ErrorText().find("soundType"), std::string::npos) << unknown.ErrorText();
    EXPECT_NE(unknown.ErrorText().find("TickTock, Button"), std::string::npos) << "the error lists the sounds";
}

TEST_F(ButtonSoundContent, WithoutAButtonOnItsObjectItSaysSo) {
    LogCapture log;
    // Loading succeeds, since the content itself is valid. The error comes when the template is
    // instantiated and the component finds no Button beside it.
    Result<TemplateRef> alone = Load(R"({"type": "ButtonSound"})");
    ASSERT_TRUE(alone) << alone.ErrorText();
    scene.Instantiate(*alone.Value()->Root());
    EXPECT_EQ(log.Count(LogLevel::Error, "has no Button on its object"), 1);
}

}  // namespace
