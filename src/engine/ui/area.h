#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace talvoro {

// The rectangle of a UI object, in canvas units. Images fill it, texts are set in it and fingers
// hit it. The object is still placed, scaled and turned by its ordinary pose.
class Area : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    Vec2 size{};
    Vec2 stretch{};          // the share of the parent's size that is added to `size`
    Vec2 pivot{0.5f, 0.5f};  // the point of the rectangle that lies at the object's position

    // With an anchor the object is put at that point of its parent's rectangle (0 is left or
    // bottom, 1 right or top) plus `offset`, and again whenever that place moves.
    std::optional<Vec2> anchor;
    Vec2 offset{};

    bool blocks = false;  // keeps pointers from what lies behind
    bool clips = false;   // hides what its children draw, and catch, outside it

    static void Describe(Schema<Area>& schema);

    Rect LocalRect() const;

    void OnEnable() override;
    void OnTick() override;

private:
    void FollowAnchor();

    std::optional<Vec2> placedAt_;
};

// The rectangle of an object in its own space: its area's or its canvas's, or else one of its
// parent's size around its position.
Rect RectOf(const Object& object);

// Fades an object and all below it.
class AlphaGroup : public Component {
public:
    float alpha = 1;
    bool catchesPointer = true;  // false lets pointers through, whatever the alpha
    bool independent = false;    // the groups above it don't count

    static void Describe(Schema<AlphaGroup>& schema);
};

// Places the active children in rows around its position, `step` apart.
class Flow : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    int columns = 1;  // 1 makes a column, 0 a single row
    Vec2 step{100, 56};
    Vec2 align{0.5f, 0.5f};  // the point of the whole block that lies at the object's position

    static void Describe(Schema<Flow>& schema);

    void Arrange();

    void OnEnable() override { Arrange(); }
    void OnLateTick() override { Arrange(); }
};

}  // namespace talvoro
