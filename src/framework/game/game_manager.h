#pragma once

#include <optional>
#include <string>

#include "framework/game/listeners.h"
#include "framework/game/persistent_singleton.h"
#include "framework/save/save_records.h"

namespace talvoro {

class Animator;
class BlackFadeInOut;
class CameraController;
class ChangeWorld;
class CheckPoint;
class CheckPointControl;
class CollectionElementManager;
class FloatingBase;
class InputMgr;
class PlayerControl;

// The hub of a level. It wires the cat, the input, the checkpoints, the camera and the
// collectibles together, and owns pause, show time and the cycle of death and respawn. In a scene
// with no cat it wires nothing, and its references stay empty.
class GameManager : public PersistentSingleton<GameManager> {
public:
    // The rest of the level reads the hub's references in its own creation hooks.
    static constexpr int kOrder = -500;

    enum class GameState { Running, Pause, End, ShowTime };

    // Where the cat was in the level before this one. A box number of 0 is the chapter itself.
    static inline int lastSceneID = 0;
    static inline int lastBoxID = 0;

    // Set in the scene.
    Ref<PlayerControl> Player;
    Ref<BlackFadeInOut> blackFade;
    Ref<Object> temp;        // the parent of what is made during play
    float DeadWaitTime = 1;  // seconds from the black screen to the respawn

    // Found at creation.
    Ref<InputMgr> input;
    Ref<Animator> _animator;
    Ref<CameraController> _cameraController;
    Ref<CheckPointControl> checkPointControl;
    Ref<ChangeWorld> ChangeWorldScript;
    Ref<FloatingBase> floatingBase;
    Ref<CollectionElementManager> collectionElementManager;
    std::optional<GameDifficultInfo> info;
    int difficulty = kEasyDifficulty;

    Ref<CheckPoint> CurCheckPoint;
    GameState gameState = GameState::Running;
    bool Paused = false;
    bool IsOutside = true;
    bool BGFollow = true;  // the backdrop follows the camera
    bool playerIsDead = false;
    bool playerIsBusy = false;  // dying, or in a scripted action

    static void Describe(Schema<GameManager>& schema);
    void OnCreate() override;

    void AddRoleListener(Ref<GameManagerRoleListener> listener) { roleListener.Add(listener); }
    void DeleteRoleListener(Ref<GameManagerRoleListener> listener) {
        roleListener.Remove(listener);
    }
    void AddGameManagerListener(Ref<GameManagerListener> listener) { gamelistener.Add(listener); }

    void SendSaveMessage();
    void EndFadeOut();
    void BoxEnd();

    virtual void SetTimeScale(float newTimeScale);
    virtual void ResetTimeScale();
    virtual void Pause();  // resumes when time already stands still
    virtual void Resume();

    // Take the input and the camera's limits away for a cutscene, and give them back.
    void ShowTimeStart(bool haveBlackBar);
    void ShowTimeEnd(bool haveBlackBar);

    // Ignored while the cat is dead, so a hazard may call it on every frame.
    virtual void KillPlayer();
    // Back to the current checkpoint without dying.
    void NearestSavePoint();
    void PlayDeathEffect();

    void ShowBlackScreen();
    void LoadSceneByName(std::string sceneName);  // a moment later

    // For a component that can't work without the level's camera.
    CameraController& CameraFor(const Component& needer) const;

    void SetIfCanChangeWorld(bool flag);
    bool GetIfCanChangeWorld() const;

    void OutOfBoxStartWalk();

protected:
    virtual Sequence KillPlayerCo();

private:
    void Init();
    void WireLevel();
    void SetCatState();
    Sequence NearestSave();
    bool Respawn();

    float _savedTimeScale = 1;
    Task returning;
    ListenerList<GameManagerRoleListener> roleListener;
    ListenerList<GameManagerListener> gamelistener;
};

}  // namespace talvoro
