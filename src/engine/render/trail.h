#pragma once

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace talvoro {

// A ribbon along where its object has lately been. Disabling it wipes the ribbon.
class Trail : public Renderer {
public:
    const Picture* picture = nullptr;  // its left at the head; none gives a soft-edged ribbon
    float time = 0.4f;                 // how long a point lasts
    float width = 0.3f;
    float endWidth = 0;
    Color endColor{1, 1, 1, 0};  // times `color`
    float spacing = 0.1f;
    bool emitting = true;

    static void Describe(Schema<Trail>& schema);

    void Clear();

    Bounds LocalBounds() const override;
    void Draw(Painter& painter) override;
    void Prepare() const override;
    bool InWorldSpace() const override { return true; }
    void OnLateTick() override;
    void OnDisable() override;

private:
    struct Point {
        Vec3 position;
        double born;
    };

    std::vector<Point> points_;  // the oldest first
};

}  // namespace talvoro
