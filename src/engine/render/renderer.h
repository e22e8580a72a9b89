#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace talvoro {

class Painter;

// Anything that cameras draw. It costs nothing while it lies still out of their view.
// A derived class that overrides one of the hooks below calls this class's too.
class Renderer : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    int order = 0;  // higher is drawn later; within an order, nearer is. See docs/drawing.md
    Color color;
    MaterialRef material;  // perhaps shared with others; none draws the plain way
    bool additive = false;

    static void Describe(Schema<Renderer>& schema);

    // A material that only this renderer uses: the first call swaps `material` for a copy.
    const MaterialRef& OwnMaterial();

    // Some camera had it in view in the last frame, whether or not anything was drawn.
    bool IsVisible() const { return visible_; }
    Bounds WorldBounds() const;

    // Tells that LocalBounds() has changed. Needless while it is in view, and after a clip or a
    // tween has written a field.
    void Reshaped();

    // A box around all that it draws, in its object's space.
    virtual Bounds LocalBounds() const = 0;
    // The painter starts out in its object's space.
    virtual void Draw(Painter& painter) = 0;
    // True if LocalBounds() and Draw() work in the world's space instead.
    virtual bool InWorldSpace() const { return false; }
    // Reads ahead the pictures that it draws with. Called while it is near a camera's view.
    virtual void Prepare() const {}

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Reshaped(); }
    void OnFieldChanged() override { Reshaped(); }

protected:
    Blend GetBlend() const { return additive ? Blend::Additive : Blend::Alpha; }

private:
    friend class RendererIndex;
    friend class Visibility;
    struct Cell;

    static inline std::uint64_t made_ = 0;

    MaterialRef own_;
    std::uint64_t serial_ = made_++;
    Cell* cell_ = nullptr;
    std::size_t slot_ = 0;
    float depth_ = 0;
    std::int64_t seenAt_ = -1;
    bool stale_ = false;
    bool visible_ = false;
};

}  // namespace talvoro
