/*
 * Keeps a fixed set of falling pieces and draws four corners for each. Enabling scatters the
 * pieces over the height; an update then lowers and turns them and rethrows those that left
 * through the bottom, and the mesh is built from their state plus one shared clock for the swing.
 * Places are stored as shares of the rectangle, so the pieces follow it when it is resized.
 */
#include "game/screens/UIConfetti.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/layout/RectTransform.h"

namespace Game {

using namespace Engine;

namespace {

// Sideways swing of a falling piece: canvas units and radians per second.
constexpr float SwayWidth = 18.0f;
constexpr float SwayRate = 2.6f;
// A piece is a strip: its height is this share of its width.
constexpr float StripShare = 0.55f;

}  // namespace

void UIConfetti::Describe(FieldList<UIConfetti>& f) {
    f.Base<Graphic>();
    f.Field("colors", &UIConfetti::colors);
    f.Field("count", &UIConfetti::count, 90).Range(0, 2000);
    f.Field("fallSpeed", &UIConfetti::fallSpeed, 260.0f).Range(0.0f, 10000.0f);
    f.Field("pieceSize", &UIConfetti::pieceSize, 18.0f).Range(1.0f, 200.0f);
}

void UIConfetti::OnEnable() {
    // A negative count would turn into a huge unsigned size, so it is taken as 0.
    pieces.assign(static_cast<std::size_t>(std::max(0, count)), Piece{});
    for (std::size_t i = 0; i < pieces.size(); ++i) Throw(pieces[i], i, random.Range(0.0f, 1.0f));
    elapsed = 0.0f;
    SetVerticesDirty();
}

void UIConfetti::Throw(Piece& piece, std::size_t index, float y) {
    piece.share = Vec2(random.Range(0.0f, 1.0f), y);
    piece.speed = random.Range(0.7f, 1.3f);
    piece.sway = random.Range(0.0f, 6.283f);
    piece.angle = random.Range(0.0f, 6.283f);
    piece.spin = random.Range(-5.0f, 5.0f);
    // Tied to the slot, so a piece keeps its colour when it is thrown again.
    piece.colorIndex = index;
}

void UIConfetti::Update() {
    const RectTransform* rect = GetRectTransform();
    const float height = rect ? rect->GetRect().Height() : 0.0f;
    if (pieces.empty() || height <= 0.0f) return;
    const float dt = Time::UnscaledDeltaTime();
    elapsed += dt;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece& piece = pieces[i];
        // Canvas units become a share of the height: at 260 units per second in a rectangle 1300
        // high, a piece of speed 1 drops by 0.2 each second. The return above keeps the divisor
        // positive.
        piece.share.y -= piece.speed * fallSpeed * dt / height;
        piece.angle += piece.spin * dt;
        // Gone below the bottom: back in just above the top.
        if (piece.share.y < -0.05f) Throw(piece, i, 1.05f);
    }
    SetVerticesDirty();
}

void UIConfetti::PopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) {
    UIVertex v;
    const Vec2 half(0.5f * pieceSize, 0.5f * pieceSize * StripShare);
    for (const Piece& piece : pieces) {
        const Color& colour = colors.empty() ? GetColor() : colors[piece.colorIndex % colors.size()];
        v.color = colour.ToColor32();
        // The swing is added only for drawing, at most 18 units either way, so the stored share
        // never drifts.
        const Vec2 centre = rect.Min() + piece.share * rect.size + Vec2(SwayWidth * std::sin(SwayRate * elapsed + piece.sway), 0.0f);
        // The strip turns in the plane and flips about its long axis, so it flutters.
        const float c = std::cos(piece.angle), s = std::sin(piece.angle);
        // Scales the short side from 1 through 0 (edge-on) to -1 (turned over).
        const float flip = std::cos(1.7f * piece.angle + piece.sway);
        const Vec2 along(c * half.x, s * half.x);
        const Vec2 across(-s * half.y * flip, c * half.y * flip);
        for (const Vec2& corner : {centre - along + across, centre + along + across, centre + along - across, centre - along - across}) {
            v.position = Vec3(corner, 0.0f);
            vertices.push_back(v);
        }
    }
}

}  // namespace Game
