/*
 * Registers the spirit components with the engine; a new one must be added to this list.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "level/spirits/paper_figure.h"
#include "level/spirits/spirit_group_control.h"
#include "level/spirits/spirit_normal.h"

namespace talvoro {

void RegisterLevelSpirits() {
    Register<PaperFigure, SpiritGroupControl, SpiritNormal>();
}

}  // namespace talvoro
