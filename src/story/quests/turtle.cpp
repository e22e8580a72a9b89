/*
 * Talking to the turtle starts a short walk that ends in a kick. OnDialogue turns the cat to the
 * left, OnStay drives it on with the input locked, and BeginPlaying takes over once it is near
 * enough. OnStart has to come first, as it fetches the cat's mover and animator.
 */
#include "story/quests/turtle.h"

#include "cat/controller/cat.h"
#include "engine/motion/animator.h"
#include "engine/motion/timeline.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"
#include "level/gates/fade_in_out.h"
#include "story/quests/story_flags.h"

namespace talvoro {

void HelpTurtle::Describe(Schema<HelpTurtle>& schema) {
    schema.Extends<QuestActor>();
    schema.Field("timeline", &HelpTurtle::timeline);
    schema.Field("showTurtle_fixed", &HelpTurtle::showTurtle_fixed).Required();
    schema.Field("isPlaying", &HelpTurtle::isPlaying);
}

void HelpTurtle::OnStart() {
    const GameManager& hub = GameManager::Instance();
    aniCat = hub._animator;
    movCat = hub.Player->moveProc;
}

float HelpTurtle::DistanceToEdge() const {
    return movCat->Position().x - leftEdge;
}

void HelpTurtle::OnDialogue() {
    // The walk only goes left, so a cat at or past the edge could not reach its place.
    if (DistanceToEdge() <= 0) return;
    isPlaying = true;
    if (!movCat->faceLeft) movCat->TurnLeft();
    if (notice) notice->FadeOut(true);
    // With the edge at 685.6, a cat at 687 is 1.4 away and kicks at once, while one at 688 is 2.4
    // away and walks first.
    isClosed = DistanceToEdge() < minDis;
    if (isClosed) BeginPlaying();
}

void HelpTurtle::OnStay() {
    if (!isPlaying) return;
    constexpr float kWalk = -0.8f;
    isClosed = DistanceToEdge() < minDis;
    movCat->horizontalInputSpeed = isClosed ? 0 : kWalk;
    // The call that finds the cat near enough also stops it and gives the input back.
    GameManager::Instance().input->inputAvailable = isClosed;
    if (isClosed) BeginPlaying();
}

void HelpTurtle::BeginPlaying() {
    showFinished = true;
    // Ends the walk, so that later OnStay calls return early and do not kick again.
    isPlaying = false;
    aniCat->CrossFade("Kick", 0.3f);
    PlayShow(timeline, "timeline未设置", [this] {
        Owner().SetActive(false);
        showTurtle_fixed->SetActive(true);
    });
    SetStoryFlag(&CutSceneStateConfig::helpTurtleDone);
}

void HelpTurtleInit::Describe(Schema<HelpTurtleInit>& schema) {
    schema.Field("begin", &HelpTurtleInit::begin).Required();
    schema.Field("end", &HelpTurtleInit::end).Required();
}

void HelpTurtleInit::OnStart() {
    const bool done = ReadStory().helpTurtleDone;
    begin->SetActive(!done);
    end->SetActive(done);
}

}  // namespace talvoro
