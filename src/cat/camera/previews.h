#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace talvoro {

class ChangeWorld;

// A second camera's view that a dissolve and a circle open on the main picture.
class Preview : public Component {
public:
    Ref<Object> _Maincamera;
    Ref<Object> otherWorldTex;  // the second camera's object
    bool inPreview = false;
    MaterialRef dissolve;
    float destructionSpeed = 1;
    float dAmount = -0.51f;
    float edge = 1.5f;  // the amount at which it is fully open
    Ref<Object> circleEffect;
    float zoomSpeed = 30;
    float saturStopAmount = 0.3f;
    float saturSpeed = 0.3f;

    static void Describe(Schema<Preview>& schema);

    void SetCameraAndMask(bool value);
    void PreviewBack() { Advance(-1); }

    void OnStart() override;

protected:
    // One frame of opening (1) or closing (-1).
    void Advance(float direction);
};

// The view of the other world, on the hub's object.
class SwitchPreview : public Preview {
public:
    Ref<ChangeWorld> changeWorld;

    void OnStart() override;
};

// The cutscenes' peek into the boss room.
class BossCamPreview : public Preview {
public:
    BossCamPreview() { zoomSpeed = 20; }

    float saturAmount = 1;
    bool startPreview = false;  // open or closed
    std::shared_ptr<RenderTexture> tex;

    static void Describe(Schema<BossCamPreview>& schema);

    void OnStart() override;
    void OnTick() override;

private:
    void Open();
    void Close();

    bool showing = true;  // until its first frame has put everything away
};

// Makes the texture in which the world switch keeps the world being left. The hub adds it to its
// own object.
class SwitchTexture : public Component {
public:
    std::shared_ptr<RenderTexture> tex;

    void OnStart() override;
};

}  // namespace talvoro
