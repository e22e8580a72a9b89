#pragma once

#include <vector>

#include "framework/game/persistent_singleton.h"

namespace talvoro {

// Effects and spirit models made when the level opens, so that play creates no objects.
class GameObjectPool : public PersistentSingleton<GameObjectPool> {
public:
    // Ready before the spirits that take their models from it.
    static constexpr int kOrder = -400;

    Template disappearEffect;
    int disappearEffectSize = 4;
    Template jumpEffect;
    int jumpEffectSize = 3;
    Template tikkuModel;
    int tkListSize = 7;
    bool tkAutoIncreaseSize = true;
    Ref<Object> poolParent;

    // The copies used last.
    int disappearEffectsIndex = 0;
    int doubleJumpEffectsIndex = 0;

    static void Describe(Schema<GameObjectPool>& schema);
    void OnCreate() override;
    void OnDisable() override;

    // These show nothing while every copy is busy.
    void PlayDisappearEffect(Vec3 pos);
    Ref<Object> DoubleJumpEffect(Vec3 pos);

    // An active spirit model, or nothing.
    Ref<Object> GetTKModel();
    bool RecycleTK(Ref<Object> o);

private:
    using Copies = std::vector<Ref<Object>>;

    Ref<Object> MakeCopy(const Template& original);
    Copies MakeSpares(const Template& original, int count);
    Ref<Object> PlayEffect(const Copies& effects, Vec3 pos, int& index);

    Copies disappearEffects;
    Copies doubleJumpEffects;
    Copies tikkuModels;
    Vec3 modelOrignalBodyPosition{};
};

}  // namespace talvoro
