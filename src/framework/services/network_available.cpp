/*
 * Keeps a panel in step with the network: the state is read on opening and on every tick, and
 * pressUp closes the panel only while the network is reachable.
 */
#include "framework/services/network_available.h"

#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/ui/ui_input_manager.h"

namespace talvoro {

void NetworkAvailable::Describe(Schema<NetworkAvailable>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("canvasObj", &NetworkAvailable::canvasObj);
    schema.Field("pressA", &NetworkAvailable::pressA).Required();
    schema.Field("netUnworkAvailable", &NetworkAvailable::netUnworkAvailable).Required();
}

void NetworkAvailable::OnEnable() {
    UIInputManager::Instance().pushAction(this);
    currentNetworkAvailable = Device::IsNetworkReachable();
    // Called without comparing, since lastNetworkAvailable may be left from an earlier opening.
    ShowState();
    // This panel isn't always listening, so with input off it would never receive pressUp.
    UIInputManager::Instance().canInput = true;
}

void NetworkAvailable::OnTick() {
    currentNetworkAvailable = Device::IsNetworkReachable();
    if (currentNetworkAvailable != lastNetworkAvailable) ShowState();
}

void NetworkAvailable::Execute(Operating op) {
    LogError("NetworkAvailable");
    if (op == Operating::pressUp && currentNetworkAvailable) Close();
}

void NetworkAvailable::Close() {
    // Comes before the early return, so the panel leaves the stack even without a canvasObj.
    BaseToggleGroup::Close();
    if (!canvasObj) return;
    UIInputManager::Instance().canInput = false;
    canvasObj->SetActive(false);
}

void NetworkAvailable::ShowState() {
    lastNetworkAvailable = currentNetworkAvailable;
    pressA->Owner().SetActive(currentNetworkAvailable);
    netUnworkAvailable->Owner().SetActive(!currentNetworkAvailable);
}

}  // namespace talvoro
