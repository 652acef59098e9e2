#pragma once
// Fixtures of the content tests: loading a document from text, and a content
// folder in the temporary directory that is gone after the test.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/TemplateLoader.h"
#include "tests/common/SceneFixture.h"
#include "tests/platform/content/ContentTestComponents.h"

namespace ContentTest {

class Content : public Testing::SceneFixture {
protected:
    Content() { Register(); }

    Engine::Result<Engine::TemplateRef> Load(const std::string& text, const std::string& file = "stages/stage1.json") {
        return Engine::LoadTemplate(Engine::Json::parse(text), "stage1", file);
    }
};

class ContentFolder : public Content {
protected:
    ContentFolder() {
        root = std::filesystem::temp_directory_path() / ("sinkhole-content-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "stages");
    }
    ~ContentFolder() override { std::filesystem::remove_all(root); }
    void Write(const std::string& relative, const std::string& text) { std::ofstream(root / relative) << text; }
    std::filesystem::path root;
};

}  // namespace ContentTest
