// A settings entry built at run time: its icon, label and colours, and one
// click action at a time however often the entry is initialised.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/ui/SettingsButton.h"
#include "framework/ui/art/StandardArt.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/AssetRegistry.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/framework/ui/StandardUiFixture.h"

using namespace Engine;
using namespace Quorvel::Standard;

namespace {

// Builds a settings entry by hand from a button, an image and two child objects, then checks what
// Init and SetIcon write into them. Clicks are observed through callbacks that append their number
// to a shared list, so the list tells which action ran and how often. The art is registered before
// a test looks up a picture by name.
class SettingsEntry : public Testing::StandardUiFixture {
protected:
    SettingsEntry() {
        StandardArt::Register(context);
        SceneObject& object = scene.CreateObject("Entry", &canvas.GetTransform());
        // The object stays inactive while its components are added and the entry's references are
        // filled in, so that the entry awakes with its button, icon and label already in place.
        object.SetActive(false);
        entry = object.AddComponent<SettingsButton>();
        entry->button = object.AddComponent<Button>();
        object.AddComponent<Image>();
        entry->iconImage = scene.CreateObject("Icon", &object.GetTransform()).AddComponent<Image>();
        entry->nameText = scene.CreateObject("Name", &object.GetTransform()).AddComponent<Text>();
        object.SetActive(true);
    }
    static std::shared_ptr<Engine::Sprite> Picture(std::string_view name) { return AssetRegistry<Engine::Sprite>::Active()->Find(name); }
    // Gives each action its own number, so an old action that is still attached can be told from
    // the new one.
    Callback<> Record(int id) {
        return Callback<>([this, id] { clicks.push_back(id); });
    }

    SceneObject& canvas = MakeCanvas();
    SettingsButton* entry = nullptr;
    std::vector<int> clicks;
};

TEST_F(SettingsEntry, InitShowsTheIconAndTheLabelInTheirColours) {
    const Color iconColour(1.0f, 0.5f, 0.0f, 1.0f);
    const Color textColour(0.1f, 0.2f, 0.3f, 1.0f);
    entry->Init("Sound", Picture(StandardArt::SoundOn), Record(1), iconColour, textColour);
    EXPECT_EQ(entry->iconImage->GetSprite(), Picture(StandardArt::SoundOn));
    EXPECT_EQ(entry->iconImage->GetColor(), iconColour);
    EXPECT_EQ(entry->nameText->GetText(), "Sound");
    EXPECT_EQ(entry->nameText->GetColor(), textColour);
    // Changing the icon later goes through SetIcon alone, without a second Init.
    entry->SetIcon(Picture(StandardArt::SoundOff));
    EXPECT_EQ(entry->iconImage->GetSprite(), Picture(StandardArt::SoundOff));
}

TEST_F(SettingsEntry, InitialisingAgainReplacesTheClickActionAndKeepsOtherListeners) {
    int others = 0;
    // Added straight to the button, outside the entry. An Init that cleared the whole listener
    // list would lose it.
    entry->button->OnClick().Add([&others] { ++others; });
    entry->Init("First", nullptr, Record(1), Color::White(), Color::White());
    entry->Init("Second", nullptr, Record(2), Color::White(), Color::White());
    // One click must yield {2}; {1, 2} would mean that the second Init had added its action beside
    // the first.
    entry->button->OnClick().Invoke();
    EXPECT_EQ(clicks, (std::vector<int>{2}));
    EXPECT_EQ(others, 1);
    EXPECT_EQ(entry->nameText->GetText(), "Second");
}

}  // namespace
