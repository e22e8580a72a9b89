#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/template.h"

namespace talvoro {

class BackgroundRead;

// A file of the streaming folder (content/streaming/NAME) that holds one template, read on
// another thread. The file is written like any template.
class Bundle {
public:
    static bool Exists(std::string_view name);

    Bundle() = default;
    explicit Bundle(std::string_view name);  // begins to read it

    // True a fixed number of frames later, so that every run is the same.
    bool IsReady() const;
    // Waits for the read if need be. Empty, and logged, when the file didn't load.
    Template Contents() const;

private:
    std::shared_ptr<BackgroundRead> read_;
};

}  // namespace talvoro
