/*
 * Draws a figure as one textured quad for each piece, under the matrix of the piece's joint. Rims
 * are drawn in a pass of their own before the pieces, so that no rim covers a neighbouring piece.
 * Boxes and pins stay in the sheet's measure until DrawPiece turns them into positions and texture
 * coordinates.
 */
#include "engine/motion/cutout.h"

#include "engine/render/codecs.h"

namespace talvoro {
namespace {

constexpr float kSheetUnit = 0.01f;

}  // namespace

void Cutout::Piece::Describe(Schema<Piece>& schema) {
    schema.Field("joint", &Piece::joint).Required();
    schema.Field("box", &Piece::box).Required();
    schema.Field("pin", &Piece::pin).Required();
    schema.Field("tint", &Piece::tint);
    schema.Field("rim", &Piece::rim);
}

void Cutout::Describe(Schema<Cutout>& schema) {
    schema.Extends<Renderer>();
    schema.Field("sheet", &Cutout::sheet).Required();
    schema.Field("sheetProperty", &Cutout::sheetProperty);
    schema.Field("pieces", &Cutout::pieces);
    schema.Field("rimOffset", &Cutout::rimOffset);
    schema.Field("reach", &Cutout::reach);
}

void Cutout::Prepare() const {
    if (sheet) sheet->Expect(Picture::Drawn::Whole);
}

void Cutout::Draw(Painter& painter) {
    if (!sheet) return;
    // The sheet is needed even when the material's texture replaces it, as its size scales the
    // texture coordinates.
    TextureRef texture = material ? material->GetTexture(sheetProperty) : nullptr;
    if (!texture) texture = sheet->GetTexture();
    if (rimOffset != Vec2{}) {
        for (const Piece& piece : pieces) {
            if (piece.rim) DrawPiece(painter, piece, rimOffset, *texture);
        }
    }
    for (const Piece& piece : pieces) DrawPiece(painter, piece, {}, *texture);
}

void Cutout::DrawPiece(Painter& painter, const Piece& piece, Vec2 offset, Texture& texture) const {
    if (!piece.joint || !piece.joint->IsActive()) return;
    // The sheet is measured with y down.
    const Vec2 flip{kSheetUnit, -kSheetUnit};
    // The lower edge has the greater y on the sheet. A box at 10, 20 of 30 by 40 with its pin at
    // 25, 40 becomes a quad from -0.15, -0.2 to 0.15, 0.2.
    const Vec2 low{piece.box.x, piece.box.y + piece.box.w};
    const Vec2 high{piece.box.x + piece.box.z, piece.box.y};
    const auto uv = [&](Vec2 point) {
        // The offset moves only the part of the sheet that is read; the quad stays where the piece
        // is.
        return Vec2(0, 1) + (point + offset) * flip / sheet->Size();
    };
    painter.SetTransform(piece.joint->Matrix());
    painter.DrawQuad({(low - piece.pin) * flip, (high - piece.pin) * flip}, {uv(low), uv(high)},
                     color * piece.tint, {&texture, nullptr, GetBlend()});
}

}  // namespace talvoro
