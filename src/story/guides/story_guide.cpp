/*
 * Fades a line of story in as the cat enters, and out some time after it leaves. The trigger
 * methods only set state; AutoUpdate advances the fade, counts the delay down and writes the alpha
 * to the group. The TextFade overloads are also offered to the scene as actions under separate
 * names.
 */
#include "story/guides/story_guide.h"

#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/ui/area.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/game/tag_name.h"

namespace talvoro {
namespace {

// TextFade is overloaded, so its address is ambiguous by itself; Target picks the overload.
template <class Target>
constexpr void (StoryGuide::*kTextFade)(Target) = &StoryGuide::TextFade;

}  // namespace

void StoryGuide::Describe(Schema<StoryGuide>& schema) {
    schema.Field("group", &StoryGuide::group).Required();
    schema.Field("duration", &StoryGuide::duration).Required();
    schema.Field("ani", &StoryGuide::ani);
    schema.Field("countDownTime", &StoryGuide::countDownTime);
    schema.Action("TextFade", kTextFade<Ref<AlphaGroup>>);
    schema.Action("TextFadeCaption", kTextFade<std::vector<Ref<UiText>>>);
    schema.Action("TextFadeImage", kTextFade<Ref<UiImage>>);
}

void StoryGuide::TextFade(Ref<AlphaGroup> faded) {
    if (faded) faded->alpha = fade.Alpha(duration);
}

void StoryGuide::TextFade(std::vector<Ref<UiText>> caption) {
    // Works on the method's own copy. Dropping nulls first makes front() valid within the loop,
    // which an empty caption skips.
    std::erase(caption, nullptr);
    for (const Ref<UiText>& text : caption) {
        text->color = caption.front()->color;
        text->color.a = fade.Alpha(duration);
    }
}

void StoryGuide::TextFade(Ref<UiImage> image) {
    if (image) image->color.a = fade.Alpha(duration);
}

void StoryGuide::AutoUpdate() {
    if (fade.Advance(Clock::Delta(), duration)) TextFade(group);
    if (!isLeft) return;
    if (storyCountDown > 0) {
        storyCountDown -= Clock::Delta();
    } else {
        isLeft = false;
        fade.FadeOut();
    }
}

void StoryGuide::OnBodyEnter(Collider& other) {
    if (!other.HasTag(TagName::Player)) return;
    fade.FadeIn();
    if (ani) ani->SetTrigger("Switch");
    // Cancels a running countdown, so a cat that returns in time keeps the line.
    isLeft = false;
}

void StoryGuide::OnBodyLeave(Collider& other) {
    if (!other.HasTag(TagName::Player)) return;
    isLeft = true;
    fade.active = false;
    // Starts the delay afresh; AutoUpdate calls FadeOut when it has run out, after about 2 s by
    // default.
    storyCountDown = countDownTime;
}

}  // namespace talvoro
