// Limits that keep loading from running out of stack: how deep objects nest
// once copies of templates are counted, and how long a chain of templates
// loading one another may be.

#include <gtest/gtest.h>

#include <string>

#include "platform/content/ContentLibrary.h"
#include "tests/platform/content/ContentFixtures.h"

using namespace Engine;
using namespace ContentTest;

namespace {

// Writes content files with the inherited Write and loads them from `root` through a
// ContentLibrary. The two helpers below must agree on names: Tower builds the nested text, and
// Path spells the place in it that an expected error names.
class Limits : public ContentFolder {
protected:
    // An object `levels` deep: `name`/C/C/...; `innermost` is put into the last C.
    static std::string Tower(const std::string& name, int levels, const std::string& innermost = "") {
        // The root's brace stays open while one children list is opened per further level, and the
        // second loop closes exactly as many. Tower("A", 2, X) gives {"name": "A", "children":
        // [{"name": "C", "children": [X]}]}.
        std::string text = R"({"name": ")" + name + "\"";
        for (int i = 1; i < levels; ++i) text += R"(, "children": [{"name": "C")";
        if (!innermost.empty()) text += R"(, "children": [)" + innermost + "]";
        for (int i = 1; i < levels; ++i) text += "}]";
        return text + "}";
    }
    // Path of the object `levels` deep in a Tower with that root name: Path("A", 3) is "A/C/C".
    static std::string Path(const std::string& root, int levels) {
        std::string path = root;
        for (int i = 1; i < levels; ++i) path += "/C";
        return path;
    }
};

}  // namespace

TEST_F(Limits, ObjectsNestAtMostMaxObjectDepthCountingCopies) {
    // The literals 20, 12 and 13 and the numbers in the expected text hold only for this limit, so
    // changing it stops the build here.
    static_assert(MaxObjectDepth == 32);
    Write("Tower.json", Tower("Tower", 20));
    // 12 levels above the copy's 20: exactly the limit.
    Write("Fits.json", Tower("Fits", 12, R"({"template": "Tower"})"));
    // 13 levels and the copy's 20 make 33, one too many. The copied child has no name of its own,
    // so the error calls it by its template's, 'Tower'.
    Write("TooDeep.json", Tower("TooDeep", 13, R"({"template": "Tower"})"));
    ContentLibrary library(root);

    Result<TemplateRef> fits = library.Get("Fits");
    ASSERT_TRUE(fits) << fits.ErrorText();
    // Each level holds one object, so the count equals the depth, with the copied objects
    // included.
    EXPECT_EQ(fits.Value()->ObjectCount(), 32u);

    Result<TemplateRef> tooDeep = library.Get("TooDeep");
    ASSERT_FALSE(tooDeep);
    EXPECT_EQ(tooDeep.ErrorText(), (root / "TooDeep.json").string() + ": object '" + Path("TooDeep", 13) +
                                       "/Tower', field 'template': objects nest more than 32 deep: the copy of template "
                                       "'Tower' adds 20 levels here, below 13");
}

// Documents that were not read from a file are held to the same depth.
TEST_F(Limits, ADocumentInMemoryNestsAtMostMaxObjectDepth) {
    EXPECT_TRUE(Load(Tower("Deep", 32)));
    // 33 is the first depth refused, and 5000 goes far past it. Both give the same error, at level
    // 33.
    for (const int levels : {33, 5000}) {
        Result<TemplateRef> loaded = Load(Tower("Deep", levels));
        ASSERT_FALSE(loaded) << levels;
        EXPECT_EQ(loaded.ErrorText(), "stages/stage1.json: object '" + Path("Deep", 33) + "': objects nest more than 32 deep");
    }
}

TEST_F(Limits, TemplatesReferToOneAnotherAtMostMaxTemplateChainDeep) {
    static_assert(MaxTemplateChain == 16);
    // Content of template T<i>, whose spawner names T<i+1> as its enemy. The last link has no
    // components, which ends the chain.
    auto link = [](int i, int last) {
        const std::string name = "T" + std::to_string(i);
        if (i == last) return R"({"name": ")" + name + "\"}";
        return R"({"name": ")" + name + R"(", "components": [{"type": "TestSpawner", "enemy": "T)" + std::to_string(i + 1) + "\"}]}";
    };
    for (int i = 1; i <= 16; ++i) Write("T" + std::to_string(i) + ".json", link(i, 16));
    {
        // This library is gone before T16.json is rewritten, and the longer chain is loaded
        // through a new one.
        ContentLibrary library(root);
        Result<TemplateRef> chain = library.Get("T1");
        ASSERT_TRUE(chain) << chain.ErrorText();
    }
    // T16 now refers on to T17, so the chain from T1 has 17 templates. The error is placed in
    // T16.json, which holds the reference that goes too far.
    Write("T16.json", link(16, 17));
    Write("T17.json", link(17, 17));
    ContentLibrary library(root);
    Result<TemplateRef> chain = library.Get("T1");
    ASSERT_FALSE(chain);
    EXPECT_NE(chain.ErrorText().find("T16.json: object 'T16', component 'TestSpawner', field 'enemy': more than 16 templates "
                                     "refer to one another in a chain, from 'T1' to 'T17'"),
              std::string::npos)
        << chain.ErrorText();
    // T2 to T17 are 16 templates, exactly the limit, and the failed load of T1 in the same library
    // must not spoil them.
    EXPECT_TRUE(library.Get("T2")) << "a shorter chain from a later link still loads";
}

TEST_F(Limits, AMissingFolderSaysWhyForEveryTemplateAsked) {
    ContentLibrary library(root / "nowhere");
    EXPECT_NE(library.FolderError().find("cannot read the content folder"), std::string::npos) << library.FolderError();
    Result<TemplateRef> scene = library.Get("Game");
    ASSERT_FALSE(scene);
    EXPECT_EQ(scene.ErrorText(), library.FolderError());
    // Validate reports the folder's error once, as its only entry.
    EXPECT_EQ(library.Validate(), std::vector<std::string>{library.FolderError()});
}
