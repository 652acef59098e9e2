/*
 * Checks the vertices and batches a canvas assembles from its graphics. Each graphic has its own
 * vertex stream in its own space and colour; Rebuild joins the streams in drawing order, moves
 * them to screen pixels and applies group opacity and tint. The tests compare the joined mesh with
 * the separate streams to show which step changes what.
 */
#include <gtest/gtest.h>

#include "platform/ui/layout/CanvasGroup.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Shadow.h"
#include "platform/ui/widgets/Text.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Engine;

namespace {

class CanvasDrawing : public Testing::UiFixture {
protected:
    /// The alpha of the first vertex `image` contributed to the canvas mesh.
    std::uint8_t AlphaOf(const Image& image) {
        // The mesh holds the graphics' streams one after another in the order of the items, so an
        // image's first vertex is the number of vertices before it. With four plain images of 4
        // vertices, the last one starts at 12.
        const CanvasMesh& mesh = canvas.Rebuild();
        std::vector<CanvasItem> items;
        canvas.CollectItems(items);
        std::size_t first = 0;
        for (const CanvasItem& item : items) {
            if (item.graphic == &image) return mesh.vertices.at(first).color.a;
            first += item.graphic->Mesh().size();
        }
        // Reached when the image is not among the canvas's items; the 0 returned only lets the
        // test go on.
        ADD_FAILURE() << "image not drawn";
        return 0;
    }

    SceneObject& canvasObject = MakeCanvas();
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();
};

}  // namespace

// The image spans 50 to 75 units across and 100 to 120 up; at scale 2 that is 100 to 150 and 200
// to 240 pixels.
TEST_F(CanvasDrawing, QuadsArePlacedInScreenPixels) {
    canvasObject.AddComponent<CanvasScaler>()->SetScaleFactor(2.0f);
    Image& image = MakeAt<Image>("Image", canvasObject, {50, 100, 25, 20});
    Frame();
    const CanvasMesh& mesh = canvas.Rebuild();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // Top-left, top-right, bottom-right, bottom-left, at twice the canvas units.
    const Vec2 expected[] = {{100, 240}, {150, 240}, {150, 200}, {100, 200}};
    const Vec2 uvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(mesh.vertices[i].position.x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(mesh.vertices[i].position.y, expected[i].y, 1e-3f) << i;
        EXPECT_EQ(mesh.vertices[i].uv, uvs[i]) << i;
    }
    ASSERT_EQ(mesh.batches.size(), 1u);
    EXPECT_EQ(mesh.batches[0].texture, nullptr);
    // MakeAt puts the pivot in the lower-left corner, so the top-left vertex is 20 units straight
    // up, with neither the position nor the scale of 2 in it.
    EXPECT_EQ(image.Mesh()[0].position, Vec3(0, 20, 0)) << "the graphic's own stream stays in its own space";
}

// Factors multiply down the hierarchy and are rounded to bytes: 255 x 0.5 = 127.5 gives 128 for
// the panel, and 255 x 0.25 = 63.75 gives 64 for the child.
TEST_F(CanvasDrawing, GroupOpacityMultipliesTheElementAndItsChildren) {
    Image& outside = MakeAt<Image>("Outside", canvasObject, {0, 0, 10, 10});
    Image& panel = MakeAt<Image>("Panel", canvasObject, {100, 100, 100, 100});
    Image& child = MakeAt<Image>("Child", panel.Object(), {0, 0, 10, 10});
    Image& grandchild = MakeAt<Image>("Grandchild", child.Object(), {0, 0, 5, 5});
    grandchild.SetColor({1, 1, 1, 0.8f});
    auto& panelGroup = *panel.Object().AddComponent<CanvasGroup>();
    auto& childGroup = *child.Object().AddComponent<CanvasGroup>();
    panelGroup.SetAlpha(0.5f);
    childGroup.SetAlpha(0.5f);

    EXPECT_EQ(AlphaOf(outside), 255);
    EXPECT_EQ(AlphaOf(panel), 128);
    EXPECT_EQ(AlphaOf(child), 64);
    EXPECT_EQ(AlphaOf(grandchild), 51) << "0.8 x 0.5 x 0.5 of 255";

    // Opacity needs no rebuild of the graphics' own streams.
    panelGroup.SetAlpha(1.0f);
    // The earlier AlphaOf calls have already built the streams, so a dirty flag here could only
    // come from the change of alpha.
    EXPECT_FALSE(panel.VerticesDirty());
    EXPECT_EQ(AlphaOf(child), 128);
    childGroup.SetEnabled(false);
    EXPECT_EQ(AlphaOf(child), 255);
}

TEST_F(CanvasDrawing, TintMultipliesTheVertexColour) {
    Image& image = MakeAt<Image>("Image", canvasObject, {0, 0, 10, 10});
    image.SetColor({1, 0.5f, 1, 1});
    image.SetTintColor({0.5f, 1, 1, 0.5f});
    const Color32 colour = canvas.Rebuild().vertices.at(0).color;
    // Channel by channel: red 1 x 0.5, green 0.5 x 1, blue 1 x 1 and alpha 1 x 0.5, with each half
    // rounded up to 128.
    EXPECT_EQ(colour, (Color32{128, 128, 255, 128}));
}

// A and B join into one run of 2 x 4 vertices. C has no texture either, but the text lies between
// them in drawing order, so C needs a batch of its own, starting at 8 + 8 = 16.
TEST_F(CanvasDrawing, RunsOfOneTextureShareABatch) {
    MakeAt<Image>("A", canvasObject, {0, 0, 10, 10});
    MakeAt<Image>("B", canvasObject, {0, 0, 10, 10});
    Text& text = MakeAt<Text>("Label", canvasObject, {0, 0, 200, 50});
    text.SetText("Hi");
    MakeAt<Image>("C", canvasObject, {0, 0, 10, 10});
    const CanvasMesh& mesh = canvas.Rebuild();
    ASSERT_EQ(mesh.batches.size(), 3u);
    EXPECT_EQ(mesh.batches[0].vertexCount, 8u);
    EXPECT_EQ(mesh.batches[1].texture, text.GetFont()->GetTexture().get());
    EXPECT_EQ(mesh.batches[1].firstVertex, 8u);
    EXPECT_EQ(mesh.batches[1].vertexCount, 8u) << "two glyph quads";
    EXPECT_EQ(mesh.batches[2].firstVertex, 16u);
}

TEST_F(CanvasDrawing, ShadowDrawsAnOffsetCopyBeneathTheGraphic) {
    Image& image = MakeAt<Image>("Image", canvasObject, {100, 100, 10, 10});
    image.SetColor({1, 1, 1, 0.5f});
    Shadow& shadow = *image.Object().AddComponent<Shadow>();
    shadow.SetEffectDistance({3, -4});
    const std::vector<UIVertex>& stream = image.Mesh();
    // Four vertices for the shadow and four for the image, so vertex 4 is the image's counterpart
    // of vertex 0.
    ASSERT_EQ(stream.size(), 8u);
    EXPECT_EQ(stream[0].position, stream[4].position + Vec3(3, -4, 0)) << "the shadow quad comes first";
    // 0.5 x 0.5 x 255 = 63.75, which rounds to 64.
    EXPECT_EQ(stream[0].color, (Color32{0, 0, 0, 64})) << "half-transparent black times the graphic's alpha";
    EXPECT_EQ(stream[4].color, (Color32{255, 255, 255, 128}));

    shadow.SetEnabled(false);
    // Has to be asked before Mesh(), which brings the stream up to date.
    EXPECT_TRUE(image.VerticesDirty());
    EXPECT_EQ(image.Mesh().size(), 4u);
}
