/*
 * Checks when a written content-check record still vouches for a content folder and when it must
 * not. The fixture builds a two-file folder and writes its record during construction, so each
 * fixture test starts from a matching pair. The parameterised cases then alter either the content
 * or the record file and ask the same record object again, which therefore has to go by what is on
 * disk and not by what it remembers writing. The remaining tests cover a copied folder and a
 * record that cannot be written.
 */
#include "app/ContentCheckRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/core/Log.h"
#include "tests/platform/files/TempFolder.h"

namespace App {
namespace {

/// A small content folder and a record file beside it, written for the folder as it is.
class ContentCheckRecordTest : public ::testing::Test {
public:
    ContentCheckRecordTest() {
        std::filesystem::create_directories(Content() / "stages");
        // Both files must be in place before the record is written below, since a file added
        // afterwards counts as a change.
        Put("stages/Stage01.json", R"({"name": "Stage01"})");
        Put("Data/names.txt", "Ada\nGrace\n");
        record.Write(Content());
    }

    std::filesystem::path Content() const { return work.Path() / "content"; }
    std::filesystem::path RecordFile() const { return work.Path() / "cache" / ContentCheckRecord::FileName; }

    // Makes missing parent folders first and replaces the whole file, so the same call serves to
    // add a file or to change one. The temporary stream closes at the end of the statement, which
    // puts the text on disk before the next check.
    void Put(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories((Content() / file).parent_path());
        std::ofstream(Content() / file, std::ios::binary | std::ios::trunc) << text;
    }

protected:
    Engine::TempFolder work;
    // Must stay declared after work: members are initialised in order of declaration, and
    // RecordFile() needs the temporary folder's path.
    ContentCheckRecord record{RecordFile()};
};

TEST_F(ContentCheckRecordTest, HoldsForTheFolderAsItWasRecorded) {
    EXPECT_TRUE(record.Holds(Content()));
    EXPECT_TRUE(ContentCheckRecord(RecordFile()).Holds(Content())) << "read back by a record of its own";
}

// Each change after the record was written makes the check run again.
struct ChangeCase {
    const char* name;
    std::function<void(ContentCheckRecordTest&)> change;
};

class ContentCheckRecordChange : public ContentCheckRecordTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ContentCheckRecordChange, NoLongerHolds) {
    GetParam().change(*this);
    EXPECT_FALSE(record.Holds(Content()));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ContentCheckRecordChange,
    ::testing::Values(
        ChangeCase{"AFileChanged", [](ContentCheckRecordTest& test) { test.Put("stages/Stage01.json", R"({"name": "Stage02"})"); }},
        ChangeCase{"AFileAdded", [](ContentCheckRecordTest& test) { test.Put("stages/Stage02.json", "{}"); }},
        ChangeCase{"AFileRemoved", [](ContentCheckRecordTest& test) { std::filesystem::remove(test.Content() / "Data/names.txt"); }},
        ChangeCase{"TheRecordGone", [](ContentCheckRecordTest& test) { std::filesystem::remove(test.RecordFile()); }},
        ChangeCase{"TheRecordCut", [](ContentCheckRecordTest& test) {
                       std::filesystem::resize_file(test.RecordFile(), std::filesystem::file_size(test.RecordFile()) / 2);
                   }},
        ChangeCase{"TheRecordOfAnotherProgram", [](ContentCheckRecordTest& test) {
                       std::ifstream in(test.RecordFile(), std::ios::binary);
                       std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                       in.close();
                       const std::size_t program = text.find("program ");
                       // A failed ASSERT leaves just this lambda; the test body still goes on to
                       // its own expectation.
                       ASSERT_NE(program, std::string::npos) << text;
                       // "program " is 8 characters long, so the extra digit lands at the front of
                       // the value: a value of 42 would become 142, with the rest of the record
                       // untouched.
                       text.insert(program + 8, "1");
                       std::ofstream(test.RecordFile(), std::ios::binary | std::ios::trunc) << text;
                   }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(ContentCheckRecordTest, IsForOneFolderOnly) {
    const std::filesystem::path copy = work.Path() / "copy";
    std::filesystem::copy(Content(), copy, std::filesystem::copy_options::recursive);
    // The copy has the same relative names and bytes, so the folder's own path is what tells the
    // two apart.
    EXPECT_FALSE(record.Holds(copy));
}

TEST_F(ContentCheckRecordTest, AnUnwritableRecordIsToldAndNeverHolds) {
    // A file where the record's folder should be.
    std::ofstream(work.Path() / "blocked") << "a file";
    const ContentCheckRecord blocked(work.Path() / "blocked" / ContentCheckRecord::FileName);
    // The capture has to exist before Write, or the warning would be logged before anything counts
    // it.
    Engine::LogCapture log;
    blocked.Write(Content());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "content check's record was not written"), 1);
    EXPECT_FALSE(blocked.Holds(Content()));
}

}  // namespace
}  // namespace App
