/*
 * Plays the three scenes of the Keeper's room. The control switches their objects off at the
 * start; a caller switches one on, which lets it prepare its shield or spirits, and then calls
 * ShowStart. That runs the scene's own MagmaComing, which waits out the lead-in before it starts
 * the timeline. Scenes 2 and 3 share Perform, while the first sends its spirits off later than its
 * timeline.
 */
#include "story/cutscenes/boss_room_cut_scenes.h"

#include "engine/motion/animator.h"
#include "engine/motion/timeline.h"
#include "engine/motion/tween.h"
#include "engine/render/mesh.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

// Lets a scene that is switched on and started in one step get ready first.
constexpr float kLeadIn = 0.1f;

}  // namespace

void BossRoomCutScene::Describe(Schema<BossRoomCutScene>& schema) {
    schema.Field("spiritsParent", &BossRoomCutScene::spiritsParent);
    schema.Field("shield", &BossRoomCutScene::shield);
    schema.Field("timeline", &BossRoomCutScene::timeline).Required();
    schema.Field("bossBro", &BossRoomCutScene::bossBro);
    schema.Action("ShowStart", &BossRoomCutScene::ShowStart);
}

void BossRoomCutScene::ShowStart() {
    Run(MagmaComing());
}

// The spirits must have been gathered before this, as it sends them off together with the
// timeline.
void BossRoomCutScene::Perform(const std::string& part) {
    Cue(bossBro, part);
    timeline->Play();
    StartSecondPaths(spirits);
}

void BossRoomCutScene1::Describe(Schema<BossRoomCutScene1>& schema) {
    schema.Extends<BossRoomCutScene>();
    schema.Field("backBG", &BossRoomCutScene1::backBG);
}

void BossRoomCutScene1::OnStart() {
    spirits = SpiritsUnder(spiritsParent);
    // Shrunk to nothing, so that MagmaComing can let it grow to 2.
    if (shield) shield->SetLocalScale({});
    Cue(bossBro, "part1");
    if (!backBG) return;
    for (const Ref<Mesh>& wall : backBG->GetAllInChildren<Mesh>()) {
        wall->OwnMaterial()->SetFloat("_GradientDissolve", -1);
    }
}

Sequence BossRoomCutScene1::MagmaComing() {
    co_await Seconds(kLeadIn);
    timeline->Play();

    // Counted from the timeline's start, so the spirits set off and the shield opens 4.8 seconds
    // after ShowStart.
    co_await Seconds(4.7f);
    StartSecondPaths(spirits);
    if (!shield) co_return;
    shield->SetActive(true);
    if (const Ref<Object> flash = shield->Child("Shield1")) Cue(flash->Get<Animator>(), "hide");
    ScaleTo(shield, Vec3(2), 2);
}

void BossRoomCutScene2::OnStart() {
    SetShown(shield, true);
}

Sequence BossRoomCutScene2::MagmaComing() {
    co_await Seconds(kLeadIn);
    // This scene gathers its spirits here and not in OnStart, so the line has to stay ahead of
    // Perform.
    spirits = SpiritsUnder(spiritsParent);
    Perform("part2");
}

void BossRoomCutScene3::OnStart() {
    spirits = SpiritsUnder(spiritsParent);
    SetShown(shield, true);
}

Sequence BossRoomCutScene3::MagmaComing() {
    co_await Seconds(kLeadIn);
    Perform("part3");
}

void BossRoomCutSceneControl::Describe(Schema<BossRoomCutSceneControl>& schema) {
    schema.Field("cutScene1", &BossRoomCutSceneControl::cutScene1);
    schema.Field("cutScene2", &BossRoomCutSceneControl::cutScene2);
    schema.Field("cutScene3", &BossRoomCutSceneControl::cutScene3);
}

// Any other index, or a scene that isn't set, changes nothing. Switching one scene on leaves the
// others as they are.
void BossRoomCutSceneControl::SetCurCutScene(int index, bool flag) {
    if (index == 1 && cutScene1) cutScene1->Owner().SetActive(flag);
    if (index == 2 && cutScene2) cutScene2->Owner().SetActive(flag);
    if (index == 3 && cutScene3) cutScene3->Owner().SetActive(flag);
}

void BossRoomCutSceneControl::OnStart() {
    for (const int index : {1, 2, 3}) SetCurCutScene(index, false);
}

}  // namespace talvoro
