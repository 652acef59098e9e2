/*
 * Checks the quads that images build for drawing: which part of the rectangle they cover and which
 * texture coordinates they carry. Each test sets up an image, asks for its mesh and reads the
 * corners, whose order is top-left, top-right, bottom-right, bottom-left. A table of cases covers
 * the fill methods and origins; the other tests cover an empty fill, the switch back to a simple
 * image and raw images.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/RawImage.h"
#include "tests/common/CaseName.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Engine;

namespace {

// Images 100 x 40 in their own space from (0, 0), showing a sprite that covers
// the texture's right half: texture coordinates (0.5, 0)..(1, 1).
class ImageQuads : public Testing::UiFixture {
protected:
    SceneObject& canvas = MakeCanvas();
    Image& image = MakeAt<Image>("Image", canvas, {0, 0, 100, 40});
    std::shared_ptr<Texture> texture = std::make_shared<Texture>("Sheet", 64, 32);
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>("Right", texture, Rect(32, 0, 32, 32));
};

struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    float amount;
    Rect area;   // the quad, in the image's own space
    Vec2 uvMin;  // texture coordinates of its corners
    Vec2 uvMax;
};

class ImageFill : public ImageQuads, public ::testing::WithParamInterface<FillCase> {};

}  // namespace

TEST_P(ImageFill, FilledImagesShowTheirShare) {
    const FillCase& c = GetParam();
    image.SetSprite(sprite);
    image.SetImageType(ImageType::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    // The mesh is asked for after the last setter, so it reflects the whole configuration.
    // Opposite corners 3 and 1 are enough to fix the quad.
    const std::vector<UIVertex>& quad = image.Mesh();
    ASSERT_EQ(quad.size(), 4u);
    EXPECT_EQ(Vec2(quad[3].position), c.area.Min()) << "bottom-left";
    EXPECT_EQ(Vec2(quad[1].position), c.area.Max()) << "top-right";
    EXPECT_EQ(quad[3].uv, c.uvMin);
    EXPECT_EQ(quad[1].uv, c.uvMax);
}

// Area and texture coordinates are cut by the same share, so the picture is cropped and not
// squeezed. A quarter from the end starts at 100 * 0.75 = 75, and at 0.5 + 0.5 * 0.75 = 0.875 in
// the texture. An amount of 1.5 acts like 1.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFill,
    ::testing::Values(
        FillCase{"HorizontalFromTheStart", FillMethod::Horizontal, FillOrigin::Start, 0.25f, {0, 0, 25, 40}, {0.5f, 0}, {0.625f, 1}},
        FillCase{"HorizontalFromTheEnd", FillMethod::Horizontal, FillOrigin::End, 0.25f, {75, 0, 25, 40}, {0.875f, 0}, {1, 1}},
        FillCase{"VerticalFromTheStart", FillMethod::Vertical, FillOrigin::Start, 0.5f, {0, 0, 100, 20}, {0.5f, 0}, {1, 0.5f}},
        FillCase{"VerticalFromTheEnd", FillMethod::Vertical, FillOrigin::End, 0.5f, {0, 20, 100, 20}, {0.5f, 0.5f}, {1, 1}},
        FillCase{"MoreThanFullShowsAll", FillMethod::Horizontal, FillOrigin::Start, 1.5f, {0, 0, 100, 40}, {0.5f, 0}, {1, 1}}),
    Testing::CaseName());

TEST_F(ImageQuads, AnEmptyFillShowsNothingAndOnlyFilledImagesAreFilled) {
    image.SetSprite(sprite);
    image.SetImageType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.0f);
    EXPECT_TRUE(image.Mesh().empty()) << "nothing to show";
    // The amount is still 0 here; only the type changes, and the full quad returns.
    image.SetImageType(ImageType::Simple);
    EXPECT_EQ(image.Mesh().size(), 4u) << "the fill applies to Filled images only";
    EXPECT_EQ(image.MainTexture(), texture.get());
}

TEST_F(ImageQuads, RawImagesShowTheirTextureRectangle) {
    RawImage& raw = MakeAt<RawImage>("Raw", canvas, {0, 0, 100, 40});
    raw.SetTexture(texture);
    // The rectangle is position and size, so it spans 0.25..0.75 across and 0.5..1 up; corner 0 is
    // its top left, corner 2 its bottom right.
    raw.SetUvRect({0.25f, 0.5f, 0.5f, 0.5f});
    const std::vector<UIVertex>& quad = raw.Mesh();
    ASSERT_EQ(quad.size(), 4u);
    EXPECT_EQ(quad[0].uv, Vec2(0.25f, 1));
    EXPECT_EQ(quad[2].uv, Vec2(0.75f, 0.5f));
    EXPECT_EQ(raw.MainTexture(), texture.get());
}
