#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace talvoro {

class UiImage;
struct SceneLoad;

// Runs the scene "Loading": loads the scene that the hand-off names, and lets it take over.
class LoadingNewScene : public Component {
public:
    float leastTime = 0;  // real seconds that the screen stays, so that its tip can be read

    static void Describe(Schema<LoadingNewScene>& schema);
    void OnStart() override;

private:
    Sequence LoadScene(std::string name);

    std::shared_ptr<SceneLoad> op;
};

// Goes to "Loading" behind a progress bar.
class ChangeGameScene : public Component {
public:
    Ref<UiImage> _image;
    Ref<Object> read;  // shown while it loads

    static void Describe(Schema<ChangeGameScene>& schema);
    void Change();
    void SetImg(int value);  // percent

private:
    Sequence Load();
};

}  // namespace talvoro
