#pragma once

#include "engine/render/image_effect.h"

namespace talvoro {

// A shock wave that spreads over the main camera's picture from a point in the world.
class Distortion : public ImageEffect {
public:
    MaterialRef mat;
    MaterialRef newMat;  // its own copy
    bool isDistorting = false;
    float width = 0.3f;
    float widthReduceSpeed = 0.1f;
    float powerReduceSpeed = 0.1f;
    float speed = 1;
    Ref<Object> origin;
    Vec2 uv{};  // the origin in the viewport

    static void Describe(Schema<Distortion>& schema);

    void CalOriginPos();
    void BeginDistort();
    void StartDistort();  // both

    bool HasWork() const override { return isDistorting; }
    void Apply(Texture& source, const Target& target) override;
    void OnCreate() override;
    void OnTick() override;

private:
    float curTime = 0;
};

}  // namespace talvoro
