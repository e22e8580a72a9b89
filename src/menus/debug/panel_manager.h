#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace talvoro {

class PanelInstance;
class Selector;

// Shows one of several panels at a time. Each remembers the one that it was opened from.
class PanelManager : public Component {
public:
    std::vector<Ref<PanelInstance>> panels;
    Ref<PanelInstance> currentPanel;
    Ref<Selector> system;

    static void Describe(Schema<PanelManager>& schema);

    void OpenPanel(Ref<PanelInstance> panel);
    void OpenPanelByName(const std::string& name);
    void CloseAllPanels();
    void Select(Ref<Object> item) const;

protected:
    void SwitchTo(PanelInstance& panel);
};

}  // namespace talvoro
