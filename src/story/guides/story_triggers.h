#pragma once

#include "cat/controller/cat_triggers.h"

namespace talvoro {

class GameShowController;
class SpiritNormal;

// Starts the camera tour of its own object under the cinema bars, once.
class StartShow : public CatTrigger {
public:
    Ref<Object> node;        // appears with the tour
    bool collected = false;  // armed

    static void Describe(Schema<StartShow>& schema);

    void OnStart() override;

private:
    void OnCatEnter(PlayerControl& cat) override;

    bool hasShowed = false;
    Ref<GameShowController> _show;
};

// Stops the cat while two groups of spirits run their paths, once in a story.
class BossBattleSpirits : public CatTrigger {
public:
    Ref<Object> spiritsParent1;
    Ref<Object> spiritsParent2;

    static void Describe(Schema<BossBattleSpirits>& schema);

private:
    void OnCatEnter(PlayerControl& cat) override;
    Sequence ShowSpiritRun(Ref<PlayerControl> cat);
};

// For trying spirits out: Q starts their second paths, and 1 resets the story as a new game does.
class TestStartShowByTrigger : public Component {
public:
    Ref<Object> spiritsParent;
    std::vector<Ref<SpiritNormal>> spirits;

    static void Describe(Schema<TestStartShowByTrigger>& schema);

    void OnStart() override;
    void OnTick() override;
};

}  // namespace talvoro
