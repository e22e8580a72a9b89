/*
 * Runs the paintings that react to the cat: entering a trigger starts a timed sequence that fires
 * animator triggers and switches objects on. The two BihuaAction classes also set multijump on the
 * cat, the first of them once and the second at each entry. AllBihuaShowScript hides its pictures
 * on creation, then reveals them stroke by stroke, sharing its progress through _index and its end
 * through IsOver. Most objects are optional, which is why they go through SetShown and
 * ShowStrokes.
 */
#include "story/guides/brush_strokes.h"

#include "cat/controller/cat.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "level/dressing/wall_paint.h"

namespace talvoro {
namespace {

void SetShown(Ref<Object> object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowStrokes(Ref<Object> first, Ref<Object> second) {
    for (const Ref<Object>& stroke : {first, second}) {
        if (stroke) {
            if (const auto animator = stroke->Get<Animator>()) animator->SetTrigger("show");
        }
    }
}

// The twin in the other world may have hidden the picture already.
std::vector<Ref<Animator>> StrokesOf(Object& picture) {
    // Switched on before the search, so that the strokes are gathered from an active picture. The
    // caller has to hide it again.
    picture.SetActive(true);
    return picture.GetAllInChildren<Animator>();
}

}  // namespace

void BihuaAction::Describe(Schema<BihuaAction>& schema) {
    schema.Field("part1_1", &BihuaAction::part1_1);
    schema.Field("part1_2", &BihuaAction::part1_2);
    schema.Field("part2_1", &BihuaAction::part2_1);
    schema.Field("part2_2", &BihuaAction::part2_2);
    schema.Field("part3_1", &BihuaAction::part3_1);
    schema.Field("part3_2", &BihuaAction::part3_2);
    schema.Field("EffectNode", &BihuaAction::EffectNode);
    schema.Field("subtitle", &BihuaAction::subtitle);
}

void BihuaAction::OnStart() {
    SetShown(EffectNode, false);
    SetShown(subtitle, false);
    // A save from beyond the shrine uses it up in advance: OnCatEnter then grants nothing and
    // plays nothing.
    if (IsSavedPastTheShrine()) _isActive = false;
}

void BihuaAction::OnCatEnter(PlayerControl& cat) {
    // The exchange lets one entry through and closes the shrine in the same step, so coming back
    // during the show can't start a second one.
    if (!std::exchange(_isActive, false)) return;
    cat.jumpProc->multijump = true;
    AudioManager::Instance().PlayDoubleJumpActiveSound(Owner(), 1);
    Run(EffectShow(cat));
}

// Counted from the touch, the pairs light up at 0, 1 and 2 s and EffectNode shows at 2.7 s. The
// cat walks from 4.2 s, is made to jump at 4.6 and 5.5 s, and stops at 6.7 s. Changing one wait
// shifts everything after it.
Sequence BihuaAction::EffectShow(Ref<PlayerControl> cat) {
    SetShown(subtitle, true);
    ShowStrokes(part1_1, part1_2);
    co_await Seconds(1);
    ShowStrokes(part2_1, part2_2);
    co_await Seconds(1);
    ShowStrokes(part3_1, part3_2);
    co_await Seconds(0.7f);
    SetShown(EffectNode, true);
    co_await Seconds(1.5f);
    cat->SetMove(0.7f);
    co_await Seconds(0.4f);
    cat->jumpProc->ForceJump(cat->jumpProc->jumpSpeed, 2, false);
    co_await Seconds(0.9f);
    cat->jumpProc->ForceJump(cat->jumpProc->jumpSpeed, 1, true);
    co_await Seconds(1.2f);
    cat->SetMove(0);
}

void BihuaAction_2::Describe(Schema<BihuaAction_2>& schema) {
    schema.Field("Bihua", &BihuaAction_2::Bihua).Required();
    schema.Field("EffectNode", &BihuaAction_2::EffectNode);
}

void BihuaAction_2::OnStart() {
    SetShown(EffectNode, false);
}

void BihuaAction_2::OnCatEnter(PlayerControl& cat) {
    cat.jumpProc->multijump = true;
    Run(EffectShow());
}

// Nothing in this class hides EffectNode again, so on later visits it is already there when the
// painting plays.
Sequence BihuaAction_2::EffectShow() {
    Bihua->Play();
    co_await Seconds(0.5f);
    GameManager::Instance()._animator->SetTrigger("lookBack");
    co_await Seconds(0.5f);
    SetShown(EffectNode, true);
}

void AllBihuaShowScript::Describe(Schema<AllBihuaShowScript>& schema) {
    schema.Field("BothWorld", &AllBihuaShowScript::BothWorld);
    schema.Field("otherWorldTrigger", &AllBihuaShowScript::otherWorldTrigger);
    schema.Field("PictureParent", &AllBihuaShowScript::PictureParent).Required();
    schema.Field("OtherWorldPictureParent", &AllBihuaShowScript::OtherWorldPictureParent);
    schema.Field("subtitle", &AllBihuaShowScript::subtitle);
    schema.Field("IntervalTime", &AllBihuaShowScript::IntervalTime);
    schema.Field("IsActive", &AllBihuaShowScript::IsActive);
}

void AllBihuaShowScript::OnCreate() {
    Pictures = StrokesOf(*PictureParent);
    // Without BothWorld the second list stays empty, and the loops in StartShow pass over it.
    if (BothWorld && OtherWorldPictureParent)
        OtherWorldPictures = StrokesOf(*OtherWorldPictureParent);
    // StrokesOf left the pictures switched on; they wait hidden until the cat comes.
    ShowPictures(false);
}

void AllBihuaShowScript::ShowPictures(bool shown) {
    SetShown(PictureParent, shown);
    if (BothWorld) SetShown(OtherWorldPictureParent, shown);
    SetShown(subtitle, shown);
}

void AllBihuaShowScript::OnCatEnter(PlayerControl&) {
    if (!IsActive || IsOver) return;
    ShowPictures(true);
    Run(StartShow());
}

// Strokes with the same index appear together in both worlds. Three strokes at 1.5 s start at 0,
// 1.5 and 3 s, and all blink at 4.5 s.
Sequence AllBihuaShowScript::StartShow() {
    do {
        if (_index < OtherWorldPictures.size()) OtherWorldPictures[_index]->SetTrigger("showUp");
        // The index moves on here, after the other world's stroke has used it; the other order
        // would put the two worlds one stroke apart.
        if (_index < Pictures.size()) Pictures[_index++]->SetTrigger("showUp");
        co_await Seconds(IntervalTime);
    } while (_index < Pictures.size());

    for (const auto* world : {&Pictures, &OtherWorldPictures}) {
        for (const Ref<Animator>& stroke : *world) {
            stroke->SetTrigger("blink");
        }
    }
    // The trigger in the other world counts as done too, so its OnCatEnter returns early instead
    // of playing the reveal again.
    if (BothWorld && otherWorldTrigger) otherWorldTrigger->IsOver = true;
    IsOver = true;
}

void BihuaMove::OnStart() {
    MoveXTo(Owner(), 8.4f, 7).Loops(Tween::kForever, Loop::Yoyo);
}

}  // namespace talvoro
