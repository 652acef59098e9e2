// The gallery's words as a person sees them on the 720 x 1280 screen the
// screenshots are taken on: every text fits its box, whole or ending in an
// ellipsis; a page's texts stay inside the page area and do not peek out from
// under what is drawn over them; the menu's entries show whole titles at one
// size and whole summaries; no two pages share a title.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/gallery/GalleryMenu.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/layout/CanvasGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/app/gallery/GalleryRun.h"

namespace Gallery {
namespace {

using Engine::Graphic;
using Engine::Text;
using Engine::Transform;

/// Frames a page is given to settle: its dialogs have come in, its panels filled their texts.
constexpr int SettleFrames = 60;
/// Screen pixels a glyph may stand past an edge by rounding.
constexpr float Slack = 1.0f;
/// What hides a text is taken this far in from its rectangle: a panel's
/// sprite has rounded, shadowed edges that let through what lies under them.
constexpr float CoverEdge = 24.0f;

/// A rectangle on the screen, in pixels.
struct Box {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;

    bool Empty() const { return left > right; }
    void Add(const Engine::Vec3& p) {
        left = std::min(left, p.x);
        bottom = std::min(bottom, p.y);
        right = std::max(right, p.x);
        top = std::max(top, p.y);
    }
    bool Inside(const Box& outer) const {
        return left >= outer.left - Slack && right <= outer.right + Slack && bottom >= outer.bottom - Slack &&
               top <= outer.top + Slack;
    }
    bool Overlaps(const Box& other) const {
        return left < other.right - Slack && other.left < right - Slack && bottom < other.top - Slack &&
               other.bottom < top - Slack;
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.left << ", " << b.bottom << "]-[" << b.right << ", " << b.top << "]";
}

/// The part of the graphic's rectangle that surely hides what lies under it.
Box CoveredBy(const Graphic& graphic) {
    Box box;
    for (const Engine::Vec3& corner : graphic.GetRectTransform()->WorldCorners()) box.Add(corner);
    return {box.left + CoverEdge, box.bottom + CoverEdge, box.right - CoverEdge, box.top - CoverEdge};
}

/// Where the text's glyphs are drawn; empty when it draws none.
Box GlyphsOf(Text& text) {
    Box box;
    const Transform& transform = text.GetTransform();
    for (const Engine::UIVertex& v : text.Mesh()) box.Add(transform.TransformPoint(v.position));
    return box;
}

/// The share of the image's colour that reaches the screen in its middle:
/// its colours, its sprite's middle pixel (a dimming cover is a see-through
/// picture) and the canvas groups above it.
float Opacity(const Engine::Image& image) {
    float alpha = image.GetColor().a * image.TintColor().a;
    if (const Engine::Sprite* sprite = image.GetSprite().get(); sprite && sprite->GetTexture()) {
        const Engine::Texture& texture = *sprite->GetTexture();
        const Engine::Vec2 middle = (sprite->TextureRect().Min() + sprite->TextureRect().Max()) * 0.5f;
        if (texture.Format() == Engine::TextureFormat::Rgba8) {
            alpha *= static_cast<float>(texture.Pixel(static_cast<int>(middle.x), static_cast<int>(middle.y))[3]) / 255.0f;
        }
    }
    for (const Transform* t = &image.GetTransform(); t; t = t->Parent()) {
        if (const auto* group = t->Object().GetComponent<Engine::CanvasGroup>()) alpha *= group->Alpha();
    }
    return alpha;
}

/// The enabled graphics below `transform`, in the order they are drawn (depth first).
void Graphics(const Transform& transform, std::vector<Graphic*>& out) {
    if (!transform.Object().ActiveInHierarchy()) return;
    std::vector<Graphic*> own;
    transform.Object().GetComponents<Graphic>(own);
    for (Graphic* graphic : own) {
        if (graphic->Enabled()) out.push_back(graphic);
    }
    for (const Transform* child : transform.Children()) Graphics(*child, out);
}

class GalleryTexts : public GalleryRun {
protected:
    /// Every text shown anywhere is whole, or cut with an ellipsis to tell so.
    void ExpectEveryTextWholeOrEllipsised() {
        for (Text* text : Scene().FindObjectsOfType<Text>()) {
            if (!text->Enabled() || text->GetText().empty()) continue;
            text->Mesh();
            EXPECT_TRUE(!text->Cut() || text->Ellipsis())
                << "'" << text->Object().Path() << "' is cut without an ellipsis: \"" << text->GetText() << "\"";
        }
    }

    /// The open page's texts lie inside the page area, and each one that an
    /// opaque graphic drawn after it overlaps lies wholly under that graphic.
    void ExpectPageTextsInsideAndNotPeekingOut() {
        SceneObject& area = Find("Page");
        Box page;
        for (const Engine::Vec3& corner : area.GetComponent<Engine::RectTransform>()->WorldCorners()) page.Add(corner);
        std::vector<Graphic*> drawn;
        Graphics(area.GetTransform(), drawn);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            auto* text = dynamic_cast<Text*>(drawn[i]);
            if (!text) continue;
            const Box glyphs = GlyphsOf(*text);
            if (glyphs.Empty()) continue;
            const std::string path = text->Object().Path();
            EXPECT_TRUE(glyphs.Inside(page)) << "'" << path << "' at " << glyphs << " leaves the page " << page << ": \""
                                             << text->GetText() << "\"";
            // The first opaque graphic over the text either hides it whole or leaves it whole in view.
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                const auto* cover = dynamic_cast<const Engine::Image*>(drawn[j]);
                if (!cover || Opacity(*cover) < 0.99f) continue;
                const Box over = CoveredBy(*cover);
                if (!glyphs.Overlaps(over)) continue;
                EXPECT_TRUE(glyphs.Inside(over)) << "'" << path << "' at " << glyphs << " peeks out from under '"
                                                 << cover->Object().Path() << "' at " << over;
                break;
            }
        }
    }

    using SceneObject = Engine::SceneObject;
};

TEST_F(GalleryTexts, EveryPagesTextsFitTheirBoxesAndStayInsideThePage) {
    for (const GalleryEntry& page : menu->Pages()) {
        SCOPED_TRACE(page.name);
        ASSERT_TRUE(menu->Open(page.name));
        for (int frame = 0; frame < SettleFrames; ++frame) session->Step();
        ExpectEveryTextWholeOrEllipsised();
        ExpectPageTextsInsideAndNotPeekingOut();
        menu->ShowMenu();
        session->Step();
    }
}

TEST_F(GalleryTexts, EveryMenuPageShowsWholeTitlesOfOneSizeAndWholeSummaries) {
    std::set<int> titleSizes;
    for (int shown = 0; shown < menu->MenuPageCount(); ++shown) {
        SCOPED_TRACE("menu page " + std::to_string(shown + 1));
        menu->ShowMenuPage(shown);
        session->Step();
        ExpectEveryTextWholeOrEllipsised();
        for (const Transform* entry : Find("Menu/Entries").GetTransform().Children()) {
            if (!entry->Object().ActiveInHierarchy()) continue;
            for (const char* part : {"Title", "Summary"}) {
                Text& text = *entry->Find(part)->Object().GetComponent<Text>();
                text.Mesh();
                EXPECT_FALSE(text.Cut()) << entry->Object().Name() << "'s " << part << " \"" << text.GetText()
                                         << "\" does not fit whole";
                if (std::string_view(part) == "Title") titleSizes.insert(text.FittedFontSize());
            }
        }
    }
    EXPECT_EQ(titleSizes.size(), 1u) << "the entries' titles come out in " << titleSizes.size() << " sizes";
}

TEST_F(GalleryTexts, EveryPageHasATitleOfItsOwn) {
    std::set<std::string> titles;
    for (const GalleryEntry& page : menu->Pages()) {
        EXPECT_TRUE(titles.insert(page.title).second) << page.name << " shares the title \"" << page.title << "\"";
    }
}

}  // namespace
}  // namespace Gallery
