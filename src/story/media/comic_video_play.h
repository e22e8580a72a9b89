#pragma once

#include <string>

#include "engine/scene/component.h"

namespace talvoro {

class AddSceneToggleGroup;

// A place in a level where the interact action opens a comic.
class ComicVideoPlay : public Component {
public:
    bool inTheArea = false;
    bool isPlaying = false;
    std::string sceneName;
    Ref<AddSceneToggleGroup> addScene;

    static void Describe(Schema<ComicVideoPlay>& schema);

    void RegainInput();

    void OnBodyEnter(Collider& other) override { NoticeCat(other, true); }
    void OnBodyLeave(Collider& other) override { NoticeCat(other, false); }
    void OnTick() override;

private:
    void NoticeCat(const Collider& body, bool inside);
};

}  // namespace talvoro
