#pragma once

#include "cat/controller/cat.h"
#include "engine/device/input.h"
#include "framework/input/touch_controls_input.h"
#include "support/level.h"

namespace talvoro {

// A level with some of the story's templates in it, and the player in control.
class StoryLevel : public Level {
protected:
    // Starts the level anew, as a restart does: only what was saved remains.
    void Begin(const std::string& objects, const std::string& sceneName = "Test") {
        Open("{use: level/checkpoint, at: [0, 0]}, {use: level/worlds, name: Story, children: [" +
                 objects + "]}",
             "sceneNum: 9", sceneName);
        Step(2);
        PlayUntil(HasInput);
        Play(0.6f);
    }

    void Press(Control key, float seconds = 0.02f) {
        Input::Feed(key, true);
        Play(seconds);
        Input::Feed(key, false);
        Step();
    }
    void UseAt(float x) {
        PutCat(x);
        Play(0.3f);
        Press(Control::Interact);
    }
    void Switch() {
        Press(Control::Switch);
        Play(1.1f);
    }

    static Ref<Object> Find(const std::string& root, const std::string& name) {
        return At(root).Descendant(name);
    }
    static bool Shows(const std::string& root, const std::string& name) {
        return Find(root, name) && Find(root, name)->IsActive();
    }
    static bool HasButton(std::string_view name) {
        return Hub().input->TouchInput()->Owner().Child(name)->IsActive();
    }
};

}  // namespace talvoro
