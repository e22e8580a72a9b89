#pragma once

#include "engine/scene/component.h"
#include "framework/save/save_records.h"

namespace talvoro {

// Content that exists on one difficulty only. On the other it removes its object.
class GameDifficulty : public Component {
public:
    // After the hub, but before what lies below it comes to life.
    static constexpr int kOrder = -450;

    int difficulty = kNormalDifficulty;

    static void Describe(Schema<GameDifficulty>& schema);
    void OnEnable() override;
};

}  // namespace talvoro
