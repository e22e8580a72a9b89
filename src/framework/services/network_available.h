#pragma once

#include "framework/ui/base_toggle_group.h"

namespace talvoro {

class UiImage;
class UiText;

// A panel that says that the network is down, and can be closed once it is back.
class NetworkAvailable : public BaseToggleGroup {
public:
    Ref<Object> canvasObj;  // hidden on closing
    Ref<UiImage> pressA;
    Ref<UiText> netUnworkAvailable;

    static void Describe(Schema<NetworkAvailable>& schema);

    void Execute(Operating op) override;
    // With a `canvasObj` it leaves panel input off, for the screen that follows to switch on.
    void Close() override;

    void OnEnable() override;
    void OnTick() override;

private:
    void ShowState();

    bool currentNetworkAvailable = false;
    bool lastNetworkAvailable = false;
};

}  // namespace talvoro
