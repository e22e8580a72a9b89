/*
 * Lends out ready-made copies of two effects and of a spirit model. OnCreate fills the lists with
 * inactive copies, and a copy counts as free exactly while it is inactive, so activating one takes
 * it and deactivating it gives it back. Effects go back by a timer, while a model stays taken
 * until RecycleTK. Only the list of models can grow during play.
 */
#include "framework/game/game_object_pool.h"

#include "engine/motion/particles.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

constexpr Vec3 kParking{-1000, -1000, 0};
constexpr float kEffectSeconds = 2;
constexpr auto kModelBody = "Dummy002";

// A copy that has been destroyed leaves an empty reference in its list, which is never free.
bool IsFree(const Ref<Object>& copy) {
    return copy && !copy->IsActive();
}

}  // namespace

void GameObjectPool::Describe(Schema<GameObjectPool>& schema) {
    schema.Field("disappearEffect", &GameObjectPool::disappearEffect);
    schema.Field("disappearEffectSize", &GameObjectPool::disappearEffectSize);
    schema.Field("jumpEffect", &GameObjectPool::jumpEffect);
    schema.Field("jumpEffectSize", &GameObjectPool::jumpEffectSize);
    schema.Field("tikkuModel", &GameObjectPool::tikkuModel);
    schema.Field("tkListSize", &GameObjectPool::tkListSize);
    schema.Field("tkAutoIncreaseSize", &GameObjectPool::tkAutoIncreaseSize);
    schema.Field("poolParent", &GameObjectPool::poolParent);
}

void GameObjectPool::OnCreate() {
    if (!poolParent) poolParent = Object::Create("poolParent");
    disappearEffects = MakeSpares(disappearEffect, disappearEffectSize);
    doubleJumpEffects = MakeSpares(jumpEffect, jumpEffectSize);
    tikkuModels = MakeSpares(tikkuModel, tkListSize);
    if (tikkuModels.empty()) return;
    if (const Ref<Object> body = tikkuModels.front()->Child(kModelBody)) {
        // Noted while the model is still parked; RecycleTK puts the body back to this position.
        modelOrignalBodyPosition = body->Position();
    }
}

void GameObjectPool::OnDisable() {
    // The list is emptied before the first model is destroyed, so a call that comes in meanwhile
    // can't be given a model that is about to go.
    for (const Ref<Object>& model : std::exchange(tikkuModels, {})) {
        if (model) model->DestroyNow();
    }
}

Ref<Object> GameObjectPool::MakeCopy(const Template& original) {
    if (!poolParent) poolParent = Object::Create("poolParent");
    return original.Make({.parent = poolParent, .position = kParking, .angles = Vec3{}});
}

GameObjectPool::Copies GameObjectPool::MakeSpares(const Template& original, int count) {
    Copies copies;
    // An empty template or a count of 0 gives an empty list, and requests for that effect then do
    // nothing.
    for (int i = 0; original && i < count; ++i) {
        copies.push_back(MakeCopy(original));
        copies.back()->SetActive(false);
    }
    return copies;
}

void GameObjectPool::PlayDisappearEffect(Vec3 pos) {
    PlayEffect(disappearEffects, pos, disappearEffectsIndex);
}

Ref<Object> GameObjectPool::DoubleJumpEffect(Vec3 pos) {
    return PlayEffect(doubleJumpEffects, pos + Vec3(0, -0.4f, 0), doubleJumpEffectsIndex);
}

Ref<Object> GameObjectPool::PlayEffect(const Copies& effects, Vec3 pos, int& index) {
    const auto free = std::ranges::find_if(effects, IsFree);
    if (free == effects.end()) return {};
    index = static_cast<int>(free - effects.begin());

    const Ref<Object> effect = *free;
    effect->SetPosition(pos);
    effect->SetActive(true);
    if (const Ref<Particles> particles = effect->Get<Particles>()) particles->Play();
    // The copy can't be lent again until this timer switches it off. With 4 copies, a fifth effect
    // within 2 seconds isn't shown.
    After(kEffectSeconds, [effect] {
        if (effect) effect->SetActive(false);
    });
    return effect;
}

Ref<Object> GameObjectPool::GetTKModel() {
    if (const auto free = std::ranges::find_if(tikkuModels, IsFree); free != tikkuModels.end()) {
        const Ref<Object> model = *free;
        model->SetActive(true);
        return model;
    }
    if (!tikkuModel || !tkAutoIncreaseSize) return {};
    // The new copy skips the deactivation in MakeSpares, as it is taken at once. It stays in the
    // list: with 7 models out, the eighth request makes the list 8 long for good.
    return tikkuModels.emplace_back(MakeCopy(tikkuModel));
}

bool GameObjectPool::RecycleTK(Ref<Object> o) {
    if (!o) return false;
    o->SetParent(poolParent);
    // The model is parked before its body is placed, because the body's position was taken from a
    // parked model.
    o->SetPosition(kParking);
    if (const Ref<Object> body = o->Child(kModelBody)) body->SetPosition(modelOrignalBodyPosition);
    o->SetActive(false);
    return true;
}

}  // namespace talvoro
