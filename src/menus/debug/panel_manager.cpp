/*
 * Keeps one current panel active and records the way back. Opening runs through SwitchTo, which
 * puts the old panel away before it shows and focuses the new one. The list of panels is not
 * filled here; the derived menu does that.
 */
#include "menus/debug/panel_manager.h"

#include "engine/scene/schema.h"
#include "engine/ui/widget.h"
#include "menus/debug/panel_instance.h"

namespace talvoro {

void PanelManager::Describe(Schema<PanelManager>& schema) {
    schema.Field("system", &PanelManager::system).Required();
    schema.Action("OpenPanel", &PanelManager::OpenPanel);
    schema.Action("OpenPanelByName", &PanelManager::OpenPanelByName);
    schema.Action("CloseAllPanels", &PanelManager::CloseAllPanels);
}

void PanelManager::OpenPanel(Ref<PanelInstance> panel) {
    if (!panel) return;
    // The parent is whichever panel was current at the latest opening. With none current, an
    // earlier parent is kept.
    if (currentPanel) panel->PanelParent = currentPanel;
    SwitchTo(*panel);
}

void PanelManager::OpenPanelByName(const std::string& name) {
    const auto named = std::ranges::find_if(
        panels, [&](Ref<PanelInstance> panel) { return panel->Owner().name == name; });
    // An unknown name does nothing, and of several equal names the first wins.
    if (named != panels.end()) OpenPanel(*named);
}

void PanelManager::SwitchTo(PanelInstance& panel) {
    if (currentPanel) currentPanel->Owner().SetActive(false);
    currentPanel = panel;
    panel.Owner().SetActive(true);
    panel.FocusFirstItem();
}

void PanelManager::CloseAllPanels() {
    for (const Ref<PanelInstance>& panel : panels) panel->Owner().SetActive(false);
    currentPanel = {};
}

void PanelManager::Select(Ref<Object> item) const {
    system->selected = item;
}

}  // namespace talvoro
