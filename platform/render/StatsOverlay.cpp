/*
 * Keeps a sliding window of frame times and turns it into a line of text and the quads to draw it.
 * Record feeds the window, Line averages it, and Build lays out that line behind a dark band in a
 * mesh it reuses. The mesh Build returns is therefore overwritten by the next call.
 */
#include "platform/render/StatsOverlay.h"

#include <cstdio>

#include "platform/ui/text/Font.h"

namespace Engine {
namespace {

constexpr float WindowSeconds = 1.0f;
constexpr int FontSize = 22;
constexpr float Margin = 8.0f;
constexpr float BandWidth = 340.0f;
constexpr float BandHeight = 36.0f;

// Appends four vertices clockwise from the top left, with y pointing up.
void AddQuad(std::vector<UIVertex>& out, float left, float bottom, float right, float top, Color32 color) {
    const Vec3 corners[4] = {{left, top, 0.0f}, {right, top, 0.0f}, {right, bottom, 0.0f}, {left, bottom, 0.0f}};
    for (const Vec3& corner : corners) {
        UIVertex v;
        v.position = corner;
        v.color = color;
        out.push_back(v);
    }
}

}  // namespace

void StatsOverlay::Record(float frameSeconds, float workSeconds) {
    recent.push_back({frameSeconds, workSeconds});
    recentTotal += frameSeconds;
    // Drops the oldest frame only while the others still cover the window: three frames of 0.5 s
    // total 1.5 s, so one goes and 1.0 s remains. The newest frame stays even if it alone is
    // longer than the window.
    while (recent.size() > 1 && recentTotal - recent.front().frame >= WindowSeconds) {
        recentTotal -= recent.front().frame;
        recent.pop_front();
    }
}

std::string StatsOverlay::Line() const {
    if (recent.empty() || recentTotal <= 0.0f) return "-- fps";
    float work = 0.0f;
    for (const Sample& s : recent) work += s.work;
    const float frames = static_cast<float>(recent.size());
    char text[96];
    // Divides totals and does not average per-frame rates: 60 frames in 1 s give 60 fps and 16.7
    // ms.
    std::snprintf(text, sizeof text, "%.0f fps  %.1f ms  work %.1f ms", frames / recentTotal, 1000.0f * recentTotal / frames,
                  1000.0f * work / frames);
    return text;
}

const CanvasMesh& StatsOverlay::Build(int screenHeight) {
    mesh.vertices.clear();
    mesh.batches.clear();
    const float top = static_cast<float>(screenHeight) - Margin;
    AddQuad(mesh.vertices, Margin, top - BandHeight, Margin + BandWidth, top, Color32{0, 0, 0, 150});
    mesh.batches.push_back({nullptr, 0, 4});

    const std::shared_ptr<Font> font = Font::Default();
    // Without a default font the band alone is returned.
    if (!font) return mesh;
    TextSettings settings;
    settings.font = font.get();
    settings.fontSize = FontSize;
    settings.alignment = TextAnchor::MiddleLeft;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.color = Color32{255, 255, 255, 255};
    glyphs.clear();
    generator.Populate(Line(), settings, Rect(Margin + 10.0f, top - BandHeight, BandWidth - 20.0f, BandHeight), glyphs);
    // Has to be added before the glyphs are inserted: the vertex count at this point, 4 after the
    // band, is where the text's batch starts.
    mesh.batches.push_back({font->GetTexture().get(), static_cast<std::uint32_t>(mesh.vertices.size()),
                            static_cast<std::uint32_t>(glyphs.size())});
    mesh.vertices.insert(mesh.vertices.end(), glyphs.begin(), glyphs.end());
    return mesh;
}

}  // namespace Engine
