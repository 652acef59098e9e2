#pragma once
// Confetti drawn on the canvas, over whatever the canvas drew before it (the
// end screen's dimming): while shown, `count` small pieces fall from above
// the rectangle's top edge, each swaying and spinning, in the colours given
// in turn; one that leaves through the bottom comes back in at the top. The
// pieces start spread over the rectangle's height, so the shower is full
// from its first frame. Motion follows unscaled time.

#include <string_view>
#include <vector>

#include "platform/core/Random.h"
#include "platform/graphics/Color.h"
#include "platform/ui/widgets/Graphic.h"

namespace Game {

class UIConfetti : public Engine::Graphic {
public:
    static constexpr std::string_view TypeName = "UIConfetti";

    /// Colours of the pieces, used in turn; empty draws them in the graphic's colour.
    std::vector<Engine::Color> colors;
    int count;
    /// Canvas units per second of the fall.
    float fallSpeed;
    /// Edge of one piece, canvas units.
    float pieceSize;

    static void Describe(Engine::FieldList<UIConfetti>& f);

    void OnEnable() override;
    void Update() override;

    struct Piece {
        Engine::Vec2 share{0.0f};  // x and y as shares of the rectangle (0..1 from its lower left)
        float speed = 1.0f;        // times fallSpeed
        float sway = 0.0f;         // phase of the sideways swing, radians
        float angle = 0.0f;        // radians
        float spin = 0.0f;         // radians per second
        std::size_t colorIndex = 0;
    };
    [[nodiscard]] const std::vector<Piece>& Pieces() const { return pieces; }

protected:
    void PopulateMesh(std::vector<Engine::UIVertex>& vertices, const Engine::Rect& rect) override;

private:
    /// A new piece at height `y` (a share of the rectangle; above 1 is above its top).
    void Throw(Piece& piece, std::size_t index, float y);

    std::vector<Piece> pieces;
    float elapsed = 0.0f;
    Engine::Random random{0xC0FFEEu};
};

}  // namespace Game
