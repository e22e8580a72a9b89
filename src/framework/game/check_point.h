#pragma once

#include "engine/scene/template.h"
#include "framework/game/check_point_glow.h"
#include "framework/game/managed_behaviour.h"

namespace talvoro {

class PlayerControl;

// Where the cat comes back after a death. The last one touched is the current one.
class CheckPoint : public ManagedBehaviour {
public:
    enum class FadeStatus { FadeIn, FadeWaiting, FadeOut };

    bool isLoadPoint = false;  // reaching it stores the player's progress
    Ref<Object> respawnPoint;  // the checkpoint itself when empty
    bool needActiveSound = true;
    float fadeSpeed = 1;

    // The stretch of level that is made anew on every respawn here.
    bool NeedResetLevel = false;
    Template LevelPrefab;
    Ref<Object> LevelExists;

    // The music that starts again on every respawn here.
    bool needResetBGMusic = false;
    int originalSoundIndex = 0;

    int PointIndex = 0;       // its place along x
    bool IsActive = false;    // it is the current one
    bool IsFirstTime = true;  // for the shows of its stretch, which are longer the first time
    FadeStatus status = FadeStatus::FadeWaiting;

    static void Describe(Schema<CheckPoint>& schema);
    void OnCreate() override;
    void OnStart() override;
    void AutoUpdate() override;
    void OnBodyEnter(Collider& other) override;

    // Puts the cat here, in the outside world, and gives the input back a little later.
    virtual void SpawnPlayer(PlayerControl& player);
    void ResetLevel();
    // 0 lights it and 2 puts it out.
    void SetStatus(int i);
    // Makes it the current one.
    void Store();

protected:
    virtual Sequence ResetLevelCo();

private:
    Sequence PlayerInputAvailable(bool afterDeath);

    Ref<Object> _levelInstance;
    CheckPointGlow glow;
};

}  // namespace talvoro
