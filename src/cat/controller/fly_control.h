#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class SoundSource;

// What the two kinds of floating area share: parts that are moved into place half a second after
// the cat comes, and a clock that fades the signs of the air in and out.
class AirControl : public Component {
public:
    Vec3 vec{};  // the parts are moved by vec * length
    float length = 0;
    float duration = 0;  // of the fade
    bool show = false;

    static void Describe(Schema<AirControl>& schema);

protected:
    void NoteParts(const std::vector<Ref<Object>>& objects);
    void Raise();
    void Drop();
    virtual void Raised(Object& /*part*/) {}

    // Moves the fade on, and tells whether there is anything new to show.
    bool StepFade();
    void steamFadeIn(const Object& effect, float alpha) const;
    void distortFadeIn(const Object& effect) const;
    void backlightFadeIn(const Object& effect) const;

    float fade = 0;  // 0 to 1

private:
    Sequence FloatingAreaAppear();

    std::vector<Ref<Object>> parts;
    std::vector<Vec3> beginPos;
    float t = 0;
};

// Wakes a floating area as the cat comes, in step with its partner in the other world. Each effect
// group has the children that templates/air/parts/current gives it.
class FlyControl : public AirControl {
public:
    std::vector<Ref<Object>> _floatingArea;
    std::vector<Ref<Object>> _floatingEffect;
    std::vector<Ref<Object>> runes;
    Ref<FlyControl> _other;
    bool canDisappear = false;  // it sleeps again when the cat has left
    bool _touched = false;

    static void Describe(Schema<FlyControl>& schema);

    void ShowFloating();

    void OnStart() override { NoteParts(_floatingArea); }
    void OnTick() override;
    void OnBodyEnter(Collider& body) override;
    void OnBodyLeave(Collider& body) override;

private:
    void Raised(Object& part) override;
    void runeFadeIn() const;
    void airFlowFadeIn(const Object& effect) const;

    int touchNum = 0;
    bool firstActive = true;
};

// The lighter kind, with sparks. It always sleeps again when the cat has left.
class FlyControlSingle : public AirControl {
public:
    std::vector<Ref<Object>> _item;
    std::vector<Ref<Object>> _floatObj;
    Ref<FlyControl> _other;

    static void Describe(Schema<FlyControlSingle>& schema);

    void OnStart() override { NoteParts(_item); }
    void OnTick() override;
    void OnBodyEnter(Collider& body) override;
    void OnBodyLeave(Collider& body) override;

private:
    void SetShown(bool shown);

    bool _sit = false;
    int sitNum = 0;
};

}  // namespace talvoro
