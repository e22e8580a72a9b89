/*
 * Starts staged moments when the cat enters a trigger, and spirits by key press in the test
 * component. StartShow plays once, after it has been marked as collected. BossBattleSpirits relies
 * on a story flag instead, and takes the input away while its sequence runs.
 */
#include "story/guides/story_triggers.h"

#include "cat/camera/game_show_controller.h"
#include "cat/controller/cat.h"
#include "engine/device/input.h"
#include "engine/scene/schema.h"
#include "framework/game/change_world.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"
#include "framework/save/storage_load_and_save.h"
#include "level/spirits/spirit_normal.h"
#include "story/quests/story_flags.h"

namespace talvoro {
namespace {

void StartSpirits(const Object& parent) {
    for (const Ref<SpiritNormal>& spirit : parent.GetAllInChildren<SpiritNormal>()) {
        spirit->ShowStart();
    }
}

}  // namespace

void StartShow::Describe(Schema<StartShow>& schema) {
    schema.Field("node", &StartShow::node);
    schema.Field("collected", &StartShow::collected);
}

void StartShow::OnStart() {
    if (node) node->SetActive(false);
    _show = Get<GameShowController>();
}

void StartShow::OnCatEnter(PlayerControl& cat) {
    // Entries before collected is set, or without a GameShowController, return before hasShowed
    // changes, so the one show isn't spent.
    if (hasShowed || !collected || !_show) return;
    cat.SetMove(0);
    _show->show();
    if (node) node->SetActive(true);
    hasShowed = true;
    GameManager::Instance().ShowTimeStart(true);
}

void BossBattleSpirits::Describe(Schema<BossBattleSpirits>& schema) {
    schema.Field("spiritsParent1", &BossBattleSpirits::spiritsParent1).Required();
    schema.Field("spiritsParent2", &BossBattleSpirits::spiritsParent2).Required();
}

void BossBattleSpirits::OnCatEnter(PlayerControl& cat) {
    const GameManager& hub = GameManager::Instance();
    const bool met = ReadStory().hasMetBossBattle;
    for (const Ref<Object>& parent : {spiritsParent1, spiritsParent2}) {
        // Once the battle has been met, entering switches both groups off instead of showing them.
        parent->SetActive(!met);
        // The inside world lies below the outside one, so for a cat inside, a group at y = 10
        // moves to -40 if the distance is 50.
        if (!met && !hub.IsOutside)
            parent->Translate({0, -hub.ChangeWorldScript->_changeDistance, 0});
    }
    if (met) return;
    Run(ShowSpiritRun(cat), "ShowSpiritRun");
    // Set as the show starts, not when it ends, so a later entry finds it and can't shift the
    // groups a second time.
    SetStoryFlag(&CutSceneStateConfig::hasMetBossBattle);
}

// The spirits leave at 1 and 2 s, the cat looks back at 6 s, and the input returns at 7 s. Any
// early exit added here must give the input back too, or the player stays without control.
Sequence BossBattleSpirits::ShowSpiritRun(Ref<PlayerControl> cat) {
    const Ref<InputMgr> input = GameManager::Instance().input;
    cat->SetMove(0);
    input->inputAvailable = false;
    co_await Seconds(1);
    StartSpirits(*spiritsParent1);
    co_await Seconds(1);
    StartSpirits(*spiritsParent2);
    co_await Seconds(4);
    // A cat that already faces left isn't turned.
    if (!cat->moveProc->faceLeft) cat->animator->CatLookBackToRock();
    co_await Seconds(1);
    input->inputAvailable = true;
}

void TestStartShowByTrigger::Describe(Schema<TestStartShowByTrigger>& schema) {
    schema.Field("spiritsParent", &TestStartShowByTrigger::spiritsParent);
}

void TestStartShowByTrigger::OnStart() {
    if (spiritsParent) spirits = spiritsParent->GetAllInChildren<SpiritNormal>();
}

void TestStartShowByTrigger::OnTick() {
    if (Input::Pressed(Key::Q)) {
        for (const Ref<SpiritNormal>& spirit : spirits) {
            // The list dates from OnStart, so each spirit is tested before use.
            if (spirit) spirit->ShowStartByTrigger();
        }
    }
    if (Input::Pressed(Key::Digit1)) StorageLoadAndSave::InitGame();
}

}  // namespace talvoro
