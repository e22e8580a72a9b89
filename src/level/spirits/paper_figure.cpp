/*
 * Cancels the parent's yaw with the opposite local yaw and slides the face by the sine of it: the
 * full reach at 90 degrees, none at 0 or 180.
 */
#include "level/spirits/paper_figure.h"

#include "engine/scene/schema.h"

namespace talvoro {

void PaperFigure::Describe(Schema<PaperFigure>& schema) {
    schema.Field("face", &PaperFigure::face);
    schema.Field("reach", &PaperFigure::reach);
}

void PaperFigure::OnLateTick() {
    const Ref<Object> parent = Owner().Parent();
    if (!parent) return;
    const float yaw = parent->UnwrappedAngles().y;
    if (Owner().UnwrappedAngles().y == -yaw) return;
    Owner().SetLocalAngles({0, -yaw, 0});
    if (face) face->SetLocalPosition({std::sin(Radians(yaw)) * reach, face->LocalPosition().y, 0});
}

}  // namespace talvoro
