#pragma once

#include "engine/render/renderer.h"

namespace talvoro {

struct Picture;

// A jointed figure whose pieces are all cut from one sheet, so that another sheet re-dresses it.
class Cutout : public Renderer {
public:
    // Measured on the sheet as it is drawn: hundredths of a unit from the top left.
    struct Piece {
        Ref<Object> joint;  // hidden while this is inactive
        Vec4 box{};         // x, y, width, height
        Vec2 pin{};         // the point that lies on the joint
        Color tint;
        bool rim = true;

        static void Describe(Schema<Piece>& schema);
    };

    const Picture* sheet = nullptr;
    std::string sheetProperty;  // a texture of the material that, once set, replaces the sheet
    std::vector<Piece> pieces;  // from back to front
    Vec2 rimOffset{};  // from each piece to its rim on the sheet; rims go behind all the pieces
    Rect reach{{-1, -1}, {1, 1}};  // all that any pose covers

    static void Describe(Schema<Cutout>& schema);

    Bounds LocalBounds() const override { return {{reach.min, 0}, {reach.max, 0}}; }
    void Draw(Painter& painter) override;
    void Prepare() const override;

private:
    void DrawPiece(Painter& painter, const Piece& piece, Vec2 offset, Texture& texture) const;
};

}  // namespace talvoro
