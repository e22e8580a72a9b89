#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/motion/ease.h"

namespace talvoro {

// Up to four numbers over the length of a clip. docs/motion.md has the notation.
class Curve {
public:
    Curve(const Node& node, float length, bool loop);

    // `share` is how far the clip has come, from 0 to 1.
    Vec4 At(float share) const;

    // The time of the last key, where keys are written with times; else 0.
    static float LastTime(const Node& node);

private:
    struct Key {
        float share;
        Vec4 value;
        Vec4 slope{};
    };

    void ReadKeys(const Node& node, float length);
    void ReadSetting(const Node::Entry& entry);  // one that is not a key
    void CloseLoop();
    void FindSlopes();
    Vec4 Between(const Key& from, const Key& to, float share) const;

    std::vector<Key> keys_;
    std::optional<Ease> ease_;  // none: one smooth line through the keys
    bool loop_;
    bool stepped_ = false;
    float phase_ = 0;
    float wave_ = 0;  // the height of a sine wave on top of the keys
    float cycles_ = 1;
};

}  // namespace talvoro
