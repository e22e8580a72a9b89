#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace talvoro {

class Renderer;

// Lets a clip cross-fade two groups of materials by their "_Transparent". When it is disabled,
// the first group shows again.
class MangaMaterialController : public Component {
public:
    float alphaBlendOut = 1;
    float alphaBlendIn = 0;
    std::vector<Ref<Renderer>> matForAlphaBlendOut;
    std::vector<Ref<Renderer>> matForAlphaBlendIn;
    bool isUpdating = false;

    static void Describe(Schema<MangaMaterialController>& schema);
    void OnStart() override;
    void OnTick() override;
    void OnDisable() override { Show(1, 0); }

private:
    void Show(float outgoing, float incoming);

    std::vector<MaterialRef> matBlendIns;
    std::vector<MaterialRef> matBlendOuts;
};

}  // namespace talvoro
