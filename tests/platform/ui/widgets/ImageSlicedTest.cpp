#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/ui/widgets/Image.h"
#include "tests/common/CaseName.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Engine;

namespace {

// A 40 x 32 sprite at (20, 0) of an 80 x 64 texture, with borders of 8 on the
// left, 4 on the right, 10 at the bottom and 6 at the top.
class SlicedImage : public Testing::UiFixture {
protected:
    SlicedImage() {
        sprite->SetBorder(RectOffset{8, 4, 6, 10});
        image.SetSprite(sprite);
        image.SetImageType(ImageType::Sliced);
    }

    /// The quads of the image's mesh as rectangles and their texture corners.
    struct Quad {
        Rect area;
        Vec2 uvMin;
        Vec2 uvMax;
    };
    std::vector<Quad> Quads() {
        const std::vector<UIVertex>& mesh = image.Mesh();
        EXPECT_EQ(mesh.size() % 4, 0u);
        std::vector<Quad> quads;
        for (std::size_t i = 0; i + 3 < mesh.size(); i += 4) {
            // Top-left, top-right, bottom-right, bottom-left.
            const Vec2 lo(mesh[i + 3].position);
            const Vec2 hi(mesh[i + 1].position);
            quads.push_back({Rect(lo, hi - lo), mesh[i + 3].uv, mesh[i + 1].uv});
        }
        return quads;
    }

    SceneObject& canvas = MakeCanvas();
    std::shared_ptr<Texture> texture = std::make_shared<Texture>("Sheet", 80, 64);
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>("Panel", texture, Rect(20, 0, 40, 32));
    Image& image = MakeAt<Image>("Image", canvas, {0, 0, 100, 40});
};

struct SliceCase {
    const char* name;
    Vec2 size;                 // of the image's rectangle
    std::array<float, 4> xs;   // the columns' edges, left to right
    std::array<float, 4> ys;   // the rows' edges, bottom to top
    std::size_t quads;
};

class SlicedImageSizes : public SlicedImage, public ::testing::WithParamInterface<SliceCase> {};

}  // namespace

TEST_P(SlicedImageSizes, KeepTheCornersAndStretchTheMiddle) {
    const SliceCase& c = GetParam();
    image.GetRectTransform()->SetSizeDelta(c.size);
    const std::vector<Quad> quads = Quads();
    // The texture's columns and rows of the slices do not depend on the rectangle.
    const std::array<float, 4> us{20.0f / 80, 28.0f / 80, 56.0f / 80, 60.0f / 80};
    const std::array<float, 4> vs{0.0f, 10.0f / 64, 26.0f / 64, 32.0f / 64};
    std::size_t next = 0;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // A slice squeezed to nothing is left out.
            if (c.xs[column + 1] == c.xs[column] || c.ys[row + 1] == c.ys[row]) continue;
            ASSERT_LT(next, quads.size());
            const Quad& quad = quads[next++];
            EXPECT_FLOAT_EQ(quad.area.Min().x, c.xs[column]) << row << ", " << column;
            EXPECT_FLOAT_EQ(quad.area.Max().x, c.xs[column + 1]) << row << ", " << column;
            EXPECT_FLOAT_EQ(quad.area.Min().y, c.ys[row]) << row << ", " << column;
            EXPECT_FLOAT_EQ(quad.area.Max().y, c.ys[row + 1]) << row << ", " << column;
            EXPECT_FLOAT_EQ(quad.uvMin.x, us[column]);
            EXPECT_FLOAT_EQ(quad.uvMax.x, us[column + 1]);
            EXPECT_FLOAT_EQ(quad.uvMin.y, vs[row]);
            EXPECT_FLOAT_EQ(quad.uvMax.y, vs[row + 1]);
        }
    }
    EXPECT_EQ(next, quads.size());
    EXPECT_EQ(quads.size(), c.quads);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SlicedImageSizes,
    ::testing::Values(SliceCase{"LargerThanTheSprite", {100, 40}, {0, 8, 96, 100}, {0, 10, 34, 40}, 9},
                      SliceCase{"SmallerThanTheSprite", {20, 18}, {0, 8, 16, 20}, {0, 10, 12, 18}, 9},
                      // 8 + 4 across 9 units: three quarters each; 10 + 6 down 12: the same; no middle is left.
                      SliceCase{"NarrowerThanItsBorders", {9, 12}, {0, 6, 6, 9}, {0, 7.5f, 7.5f, 12}, 4}),
    Testing::CaseName());

TEST_F(SlicedImage, LeavesOutTheSlicesOfAZeroBorder) {
    sprite->SetBorder(RectOffset{8, 0, 6, 0});
    const std::vector<Quad> quads = Quads();
    ASSERT_EQ(quads.size(), 4u) << "two columns, two rows";
    EXPECT_EQ(quads[0].area, Rect(0, 0, 8, 34));
    EXPECT_EQ(quads[3].area, Rect(8, 34, 92, 6));
    EXPECT_EQ(quads[3].uvMax, Vec2(60.0f / 80, 0.5f));
}

TEST_F(SlicedImage, WithoutABorderOrASpriteIsStretchedWhole) {
    sprite->SetBorder(RectOffset{});
    std::vector<Quad> quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].area, Rect(0, 0, 100, 40));
    EXPECT_EQ(quads[0].uvMin, Vec2(0.25f, 0));
    image.SetSprite(nullptr);
    quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].uvMax, Vec2(1, 1));
}
