#pragma once

#include "framework/game/managed_behaviour.h"
#include "story/guides/timed_fade.h"

namespace talvoro {

class AlphaGroup;
class Animator;
class UiImage;
class UiText;

// A line of the story, which fades in while the cat is inside and lingers after it walks on.
class StoryGuide : public ManagedBehaviour {
public:
    Ref<AlphaGroup> group;
    float duration = 0;  // of a fade
    Ref<Animator> ani;
    float countDownTime = 2;  // how long it lingers
    float storyCountDown = 2;
    bool isLeft = false;  // the cat has left

    static void Describe(Schema<StoryGuide>& schema);

    // Give these the fade's present alpha. The texts all take the colour of the first.
    void TextFade(Ref<AlphaGroup> faded);
    void TextFade(std::vector<Ref<UiText>> caption);
    void TextFade(Ref<UiImage> image);

    void AutoUpdate() override;
    void OnBodyEnter(Collider& other) override;
    void OnBodyLeave(Collider& other) override;

private:
    TimedFade fade;
};

}  // namespace talvoro
