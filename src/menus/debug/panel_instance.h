#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace talvoro {

class DebugMenuManager;
class UiText;

// An item of a debug panel, beside its button, toggle or text field.
class ButtonInfo : public Component {
public:
    std::string text;  // its caption

    static void Describe(Schema<ButtonInfo>& schema);
};

// One page of the debug menu, laid out in a space of 1920 x 1080.
class PanelInstance : public Component {
public:
    Ref<DebugMenuManager> debug;
    bool backButton = false;
    Template backBtnPrefab;

    Ref<PanelInstance> PanelParent;  // where going back leads
    std::vector<Ref<ButtonInfo>> items;
    std::vector<Ref<UiText>> texts;  // the items' captions

    static void Describe(Schema<PanelInstance>& schema);

    // Selects the first item; a text field starts the typing.
    void FocusFirstItem() const;

    void OnStart() override;

private:
    void CreateBackButton();
};

}  // namespace talvoro
