#pragma once

#include "engine/scene/component.h"
#include "framework/localization/localization.h"

namespace talvoro {

class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerCallback(Collider& c) = 0;
};

enum class TriggerType { Appear, Disappear, Other };
constexpr std::string_view EnumNames(TriggerType) {
    return "Appear, Disappear, Other";
}

// Shows or hides an object when any body enters.
class Trigger : public Component {
public:
    TriggerType type = TriggerType::Appear;
    Ref<Object> target;
    Ref<TriggerListener> listener;

    static void Describe(Schema<Trigger>& schema);
    void OnBodyEnter(Collider& body) override;
};

// Raises the boards that close the way back, one a frame, in both worlds.
class CloseBoardTrigger : public Component {
public:
    std::vector<Ref<Object>> closeBoards;
    std::vector<Ref<Object>> closeBoardsIn;

    static void Describe(Schema<CloseBoardTrigger>& schema);
    void OnBodyEnter(Collider& body) override;

private:
    Sequence OpenCloseBoards();
};

// Gives way to `obj` when it starts, and again on every change of language.
class Level1Platform : public Component, public ILocalization {
public:
    Ref<Object> obj;

    static void Describe(Schema<Level1Platform>& schema);

    void OnCreate() override { Localization::Instance().AddListener(this); }
    void OnStart() override;
    void OnDestroy() override { Localization::Instance().RemoveListener(this); }
    void LocalizationLanguage() override;

private:
    bool isActive = false;
};

}  // namespace talvoro
