/*
 * Checks that a font file mapped into memory gives the same bytes, and the same font face, as one
 * read into a vector. The first test compares raw bytes and follows ownership through moves, the
 * second covers files that cannot be mapped, and the third compares two faces built from the two
 * sources. Files::ReadBytes supplies the reference, so each comparison first asserts that the read
 * worked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/files/Files.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/FontFace.h"
#include "platform/ui/text/FontFileMapping.h"
#include "tests/platform/files/TempFolder.h"

using namespace Engine;

TEST(FontFileMapping, HoldsTheFileBytesUntilItDies) {
    const std::filesystem::path file = FontFiles::DejaVuSans().regular;
    Result<std::vector<std::uint8_t>> read = Files::ReadBytes(file);
    ASSERT_TRUE(read) << read.ErrorText();
    Result<FontFileMapping> mapped = FontFileMapping::Map(file);
    ASSERT_TRUE(mapped) << mapped.ErrorText();

    // Ownership passes through both kinds of move: construction out of the Result here, then
    // assignment onto an empty mapping. The bytes have to survive each step.
    FontFileMapping moved = std::move(mapped).Value();
    EXPECT_TRUE(std::ranges::equal(moved.Bytes(), read.Value()));
    FontFileMapping target;
    target = std::move(moved);
    EXPECT_TRUE(moved.Bytes().empty()) << "a moved-from mapping gives its pages up";
    EXPECT_TRUE(std::ranges::equal(target.Bytes(), read.Value()));
}

TEST(FontFileMapping, UnreadableFilesAreErrorsNamingThem) {
    TempFolder folder;
    ASSERT_TRUE(Files::WriteBytes(folder / "empty.ttf", {}));
    // Three different failures: a path that does not exist, a file without bytes to map, and a
    // folder. Each has to come back as an error Result, from the mapping and from the face loader
    // alike.
    for (const std::filesystem::path& file : {folder / "missing.ttf", folder / "empty.ttf", folder.Path()}) {
        Result<FontFileMapping> mapped = FontFileMapping::Map(file);
        ASSERT_FALSE(mapped) << file;
        EXPECT_NE(mapped.ErrorText().find(file.string()), std::string::npos) << mapped.ErrorText();
        Result<std::shared_ptr<FontFace>> face = FontFace::LoadFile(file);
        EXPECT_FALSE(face) << file;
    }
}

// A mapped face measures and draws exactly as one over the same bytes in memory.
TEST(FontFileMapping, MappedFaceMatchesFaceFromBytes) {
    const FontFiles files = FontFiles::DejaVuSans();
    for (const std::filesystem::path& file : {files.regular, files.bold, files.italic, files.boldItalic}) {
        Result<std::vector<std::uint8_t>> read = Files::ReadBytes(file);
        ASSERT_TRUE(read) << read.ErrorText();
        // The bytes are moved into the call, so read must not be used for its contents after this.
        Result<std::shared_ptr<FontFace>> fromBytes = FontFace::FromBytes(std::move(read).Value(), file.string());
        Result<std::shared_ptr<FontFace>> mapped = FontFace::LoadFile(file);
        ASSERT_TRUE(fromBytes && mapped) << file;
        const FontFace& a = *fromBytes.Value();
        const FontFace& b = *mapped.Value();
        // Metrics and bitmaps depend on the pixel size, so a small, a medium and a large one are
        // compared.
        for (int size : {9, 24, 71}) {
            EXPECT_EQ(a.Ascent(size), b.Ascent(size));
            EXPECT_EQ(a.Descent(size), b.Descent(size));
            EXPECT_EQ(a.LineHeight(size), b.LineHeight(size));
            for (char32_t codepoint : {U'A', U'g', U'\u00e9', U'\u20ac', U'\u2603'}) {
                EXPECT_EQ(a.Advance(codepoint, size), b.Advance(codepoint, size));
                GlyphBitmap left;
                GlyphBitmap right;
                a.Rasterize(codepoint, size, left);
                b.Rasterize(codepoint, size, right);
                // Comparing ties checks dimensions, placement and pixels in one go; the message
                // names the file, the code point in hex and the size, since one test runs through
                // them all.
                EXPECT_EQ(std::tie(left.width, left.height, left.left, left.top, left.pixels),
                          std::tie(right.width, right.height, right.left, right.top, right.pixels))
                    << file << " U+" << std::hex << static_cast<std::uint32_t>(codepoint) << std::dec << " at " << size;
            }
        }
    }
}
