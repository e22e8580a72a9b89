#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/gui.h"

namespace talvoro {

// Writes the frame rate, the resolution and the cat's position in the top left corner.
class DevFunction : public Component {
public:
    Color color{1, 0.92f, 0.016f, 1};
    int fontSize = 20;
    float updateInterval = 0.5f;  // real seconds that the frame rate is measured over
    bool enableFPS = false;
    bool enableDef = false;
    bool enableLoc = false;
    float fps = 0;

    static void Describe(Schema<DevFunction>& schema);

    void OnStart() override;
    void OnTick() override;
    void OnOverlay() override;

protected:
    virtual bool ShowsFPS() const { return enableFPS; }

private:
    void Write(float y, std::string_view text) const;

    double lastInterval = 0;     // seconds of drawn frames at the last reading
    std::int64_t lastCount = 0;  // drawn frames then
    int frames = 0;              // since
    GuiStyle style;
};

// The same with the frame rate always on, to drop into a scene that is being tuned.
class FPSTest : public DevFunction {
public:
    static void Describe(Schema<FPSTest>& schema);

protected:
    bool ShowsFPS() const override { return true; }
};

}  // namespace talvoro
