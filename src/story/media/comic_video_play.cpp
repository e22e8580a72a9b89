/*
 * Opens a comic when the interact key is pressed inside a trigger area, and holds the level's
 * input until the comic is over. NoticeCat keeps `inTheArea` up to date, OnTick starts the visit,
 * and the curtain calls RegainInput once it has faded out.
 */
#include "story/media/comic_video_play.h"

#include "cat/controller/player_control.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"
#include "framework/input/input_mgr.h"
#include "framework/input/touch_controls_input.h"
#include "story/media/add_scene_toggle_group.h"

namespace talvoro {

void ComicVideoPlay::Describe(Schema<ComicVideoPlay>& schema) {
    schema.Field("sceneName", &ComicVideoPlay::sceneName);
    schema.Field("addScene", &ComicVideoPlay::addScene).Required();
    schema.Action("RegainInput", &ComicVideoPlay::RegainInput);
}

void ComicVideoPlay::NoticeCat(const Collider& body, bool inside) {
    if (!body.HasTag(TagName::Player)) return;
    // Recorded before the touch controls are looked up, so the key still works where there are
    // none.
    inTheArea = inside;
    const Ref<TouchControlsInput> controls =
        InputMgr::Instance ? InputMgr::Instance->TouchInput() : nullptr;
    if (!controls) return;
    if (inside) {
        controls->ShowXButton();
    } else {
        controls->HideXButton();
    }
}

void ComicVideoPlay::OnTick() {
    if (!inTheArea || isPlaying) return;
    const GameManager& hub = GameManager::Instance();
    if (hub.Paused || !hub.input->catInput->KeyX.WasPressed) return;

    isPlaying = true;
    addScene->Owner().SetActive(true);
    // The curtain must know whom to call back before the visit starts, or input would stay off
    // after it.
    addScene->SetVideoPlay(this);
    addScene->AddComicScene(sceneName);
    // Movement is zeroed along with cutting the input, so that a direction still held does not
    // carry the cat on.
    hub.Player->SetMove(0);
    hub.input->inputAvailable = false;
}

void ComicVideoPlay::RegainInput() {
    GameManager::Instance().input->inputAvailable = true;
    isPlaying = false;
}

}  // namespace talvoro
