#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace talvoro {

class Renderer;

// Scrolls while its world is shown. A looping strip sends each part that has left the screen on
// the left round to its right end.
class ScrollingScript : public Component {
public:
    Vec2 speed{2, 2};
    Vec2 direction{-1, 0};
    bool isLooping = false;
    bool InOutside = true;

    static void Describe(Schema<ScrollingScript>& schema);
    void OnStart() override;
    void OnTick() override;

private:
    void Recycle();

    std::vector<Ref<Renderer>> backgroundPart;  // from left to right
    Vec2 movement{};
};

// Makes a cloud now and then.
class CloudMachine : public Component {
public:
    bool StartUp = true;
    bool Prewarm = false;  // one at once
    float MakeCloudTime = 20;
    float Range = 2;  // above and below
    std::vector<Template> CloudPrefabList;

    static void Describe(Schema<CloudMachine>& schema);
    void OnStart() override;
    void OnTick() override;

private:
    void MakeCloud();

    float _curTime = 0;
};

// Drifts along x for its life.
class CloudObject : public Component {
public:
    float LiveTime = 100;
    float MoveSpeed = 0.8f;

    static void Describe(Schema<CloudObject>& schema);
    void OnStart() override { Owner().Destroy(LiveTime); }
    void OnTick() override { Owner().Translate({MoveSpeed * Clock::Delta(), 0, 0}); }
};

}  // namespace talvoro
