#pragma once

#include <string>

#include "framework/ui/base_toggle_group.h"

namespace talvoro {

class ComicVideoPlay;
class UiImage;

// The curtain between a scene and a comic on top of it. The comic closes it when it is over.
class AddSceneToggleGroup : public BaseToggleGroup {
public:
    Ref<UiImage> black;
    Ref<Object> AddSceneObj;  // hidden at the end
    std::string comic;        // the scene that was loaded
    std::string load;         // the scene to load
    Ref<ComicVideoPlay> play;

    static void Describe(Schema<AddSceneToggleGroup>& schema);

    void AddComicScene(std::string scene);  // ignored until the last visit has faded out
    void SetVideoPlay(Ref<ComicVideoPlay> zone) { play = zone; }
    void ChangeActiveScene();  // hides the host once `comic` is there
    void Close() override;

    void OnEnable() override;

private:
    Sequence OpenScene(float time);
    Sequence HideHost();
    Sequence CloseScene(float time);

    bool visiting = false;
};

}  // namespace talvoro
