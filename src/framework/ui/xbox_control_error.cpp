/*
 * Pauses the game and stops the music while the notice is open, and undoes both on closing.
 */
#include "framework/ui/xbox_control_error.h"

#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/game/scene_name.h"

namespace talvoro {

void XboxControlError::Describe(Schema<XboxControlError>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("canvasObj", &XboxControlError::canvasObj);
    schema.Field("mobile", &XboxControlError::mobile);
    schema.Field("pc", &XboxControlError::pc);
}

void XboxControlError::OnEnable() {
    BaseToggleGroup::OnEnable();
    // Pause toggles, so a game already halted is left alone. Remembering this keeps Close from
    // ending a pause that someone else began.
    gamePause = ActiveScene().Name() != SceneName::MainMenu && Clock::Scale() > 0;
    if (gamePause) GameManager::Instance().Pause();
    if (mobile) mobile->SetActive(true);
    AudioManager::Instance().StopBGM();
}

void XboxControlError::Execute(Operating op) {
    if (op == Operating::pressUp) Close();
}

void XboxControlError::Close() {
    BaseToggleGroup::Close();
    AudioManager::Instance().ContinueBGM();
    // The flag is cleared as it is read, so a second Close doesn't resume again.
    if (std::exchange(gamePause, false)) GameManager::Instance().Resume();
    if (canvasObj) canvasObj->SetActive(false);
}

}  // namespace talvoro
