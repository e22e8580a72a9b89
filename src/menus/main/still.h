#pragma once

#include <string>

#include "engine/scene/component.h"

namespace talvoro {

// Puts a picture that the build shot of a level into the UiImage beside it, which stays unseen
// until there is one.
class Still : public Component {
public:
    std::string shot;  // "stills/SHOT.jpg" in the content folder

    static void Describe(Schema<Still>& schema);

    // The picture stays as it is when there is no such still.
    void Show(const std::string& name);

    void OnCreate() override;
};

}  // namespace talvoro
