#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "framework/game/listeners.h"

namespace talvoro {

// Makes a stretch of level anew after every death, wherever the cat died. Keep it out of that
// stretch.
class NailDeadReset : public Component, public GameManagerRoleListener {
public:
    Template LevelPrefab;
    Ref<Object> LevelExists;

    static void Describe(Schema<NailDeadReset>& schema);
    void OnStart() override;
    void PlayerDead() override;

private:
    Sequence ResetLevelCo();

    Ref<Object> _levelInstance;
};

}  // namespace talvoro
