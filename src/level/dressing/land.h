#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace talvoro {

// The ground of one world, merged from its outlines and read in vertical cuts.
class Land {
public:
    struct Surface {
        float y = 0;
        bool dressable = false;
    };
    struct Slab {
        Surface bottom;
        Surface top;
    };

    void Add(std::span<const Vec2> outline, bool dressable);

    // The solid stretches at x, from the lowest up. Outlines that touch count as one.
    std::vector<Slab> CutAt(float x) const;
    bool IsFree(float x, float bottom, float top) const;

    float Left() const { return left_; }
    float Right() const { return right_; }

private:
    struct Edge {
        Vec2 left{};
        Vec2 right{};
        bool underside = false;
        bool dressable = false;
    };

    std::map<int, std::vector<Edge>> edgesByColumn_;
    float left_ = kInfinity;
    float right_ = -kInfinity;
};

}  // namespace talvoro
