// The checks the game makes at start on copies of its own content.

#include "app/ContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/gallery/GalleryStart.h"
#include "tests/platform/files/TempFolder.h"

namespace App {
namespace {

TEST(ContentCheck, TheShippedContentIsSound) {
    const ContentReport report = CheckContent(SINKHOLE_CONTENT_DIR);
    // An empty or wrong folder could report no problems too, so some files must have been looked
    // at for the loop below to mean anything.
    EXPECT_GT(report.files, 0u);
    for (const Engine::ContentProblem& problem : report.problems) ADD_FAILURE() << problem.text;
}

TEST(ContentCheck, AGallerySceneWithoutItsMenuIsNamed) {
    Engine::TempFolder content;
    std::filesystem::copy(SINKHOLE_CONTENT_DIR, content.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path scene = content.Path() / "gallery" / (std::string(Gallery::GallerySceneName) + ".json");
    nlohmann::json document = nlohmann::json::parse(std::ifstream(scene));
    for (nlohmann::json& object : document["objects"]) {
        if (!object.contains("components")) continue;
        nlohmann::json& components = object["components"];
        for (auto it = components.begin(); it != components.end();) {
            // erase returns the iterator to the element after the removed one, so the loop steps
            // forward itself only when it keeps a component; stepping after an erase would skip
            // the next one.
            it = (*it)["type"] == "GalleryMenu" ? components.erase(it) : it + 1;
        }
    }
    std::ofstream(scene, std::ios::trunc) << document.dump();
    const ContentReport report = CheckContent(content.Path());
    // Exactly one problem shows that the copy is otherwise sound, and stopping here on an empty
    // list keeps front() from being called on it.
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems.front().text, scene.string() + ": the gallery's scene has no GalleryMenu");
}

}  // namespace
}  // namespace App
