/*
 * Switches scene objects on and off. Two of the components act when a body enters, and
 * Level1Platform acts at its start and on a change of language.
 */
#include "level/gates/simple_triggers.h"

#include "engine/render/sprite.h"
#include "engine/scene/schema.h"

namespace talvoro {

void Trigger::Describe(Schema<Trigger>& schema) {
    schema.Field("type", &Trigger::type);
    schema.Field("target", &Trigger::target);
    schema.Field("listener", &Trigger::listener);
}

void Trigger::OnBodyEnter(Collider& body) {
    if (type == TriggerType::Other) {
        // For Other the target is left alone and the listener decides what happens.
        if (listener) listener->OnTriggerCallback(body);
    } else if (target) {
        target->SetActive(type == TriggerType::Appear);
    }
}

void CloseBoardTrigger::Describe(Schema<CloseBoardTrigger>& schema) {
    schema.Field("closeBoards", &CloseBoardTrigger::closeBoards);
    schema.Field("closeBoardsIn", &CloseBoardTrigger::closeBoardsIn);
}

void CloseBoardTrigger::OnBodyEnter(Collider& /*body*/) {
    Run(OpenCloseBoards());
}

Sequence CloseBoardTrigger::OpenCloseBoards() {
    for (std::size_t i = 0; i < closeBoards.size(); ++i) {
        if (closeBoards[i]) closeBoards[i]->SetActive(true);
        // The first list sets the number of steps. With 3 boards there and 2 here, the third step
        // raises one board.
        if (i < closeBoardsIn.size() && closeBoardsIn[i]) closeBoardsIn[i]->SetActive(true);
        co_await NextFrame();
    }
}

void Level1Platform::Describe(Schema<Level1Platform>& schema) {
    schema.Field("obj", &Level1Platform::obj).Required();
}

void Level1Platform::OnStart() {
    // The listener is added in OnCreate, so a language change can arrive before this. Until the
    // flag is set it does nothing.
    isActive = true;
    LocalizationLanguage();
}

void Level1Platform::LocalizationLanguage() {
    if (!isActive || !obj) return;
    Owner().SetActive(false);
    obj->SetActive(true);
    if (const Ref<Sprite> sprite = obj->Get<Sprite>()) sprite->color.a = 1;
}

}  // namespace talvoro
