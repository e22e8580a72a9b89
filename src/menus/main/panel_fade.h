#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class BaseToggleGroup;

// Fades the AlphaGroup beside it away while another panel lies on top of `panel`, so that the
// player sees one screen at a time.
class PanelFade : public Component {
public:
    Ref<BaseToggleGroup> panel;
    bool fadesIn = true;  // whenever it is enabled

    static void Describe(Schema<PanelFade>& schema);

    void OnEnable() override;
    void OnLateTick() override;

private:
    bool covered_ = false;
};

}  // namespace talvoro
