/*
 * Describes the color field that things drawn on canvases share.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/schema.h"

namespace talvoro {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color);
}

}  // namespace talvoro
