/*
 * Prepares one page of the debug menu when it starts: it adds a back button if one is wanted,
 * gathers the items, writes their captions and focuses the first. The button is made before the
 * gathering, so it counts as an item if its template carries a ButtonInfo. The menu manager later
 * reads the same list for keypad presses.
 */
#include "menus/debug/panel_instance.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_text.h"
#include "menus/debug/debug_menu_manager.h"

namespace talvoro {
namespace {

// The column of items, as the debug item template sets it out.
constexpr float kColumnX = -720;
constexpr float kFirstRowY = 324;
constexpr float kRowStep = 76;

}  // namespace

void ButtonInfo::Describe(Schema<ButtonInfo>& schema) {
    schema.Field("text", &ButtonInfo::text);
}

void PanelInstance::Describe(Schema<PanelInstance>& schema) {
    schema.Field("debug", &PanelInstance::debug).Required();
    schema.Field("backButton", &PanelInstance::backButton);
    schema.Field("backBtnPrefab", &PanelInstance::backBtnPrefab);
}

void PanelInstance::OnStart() {
    if (backButton) CreateBackButton();
    items = Owner().GetAllInChildren<ButtonInfo>();
    for (const Ref<ButtonInfo>& item : items) {
        // An item without a caption still adds an empty entry, which keeps texts and items in step
        // by index.
        const Ref<UiText> caption = texts.emplace_back(item->Owner().GetInChildren<UiText>());
        if (caption) caption->text = item->text;
        if (const Ref<Button> button = item->Get<Button>()) button->interactable = true;
    }
    // SwitchTo asks for the focus too, but finds no items if the page has not started yet.
    FocusFirstItem();
}

// One row below the panel's lowest item: lower down, it would lie on the joystick.
void PanelInstance::CreateBackButton() {
    // Starting one row above the first puts the button at 400 - 76 = 324, the first row, on an
    // empty panel. With three rows at 324, 248 and 172 it goes to 96.
    float lowest = kFirstRowY + kRowStep;
    for (const Ref<ButtonInfo>& item : Owner().GetAllInChildren<ButtonInfo>()) {
        lowest = std::min(lowest, item->Owner().LocalPosition().y);
    }
    const Ref<Object> back = backBtnPrefab.Make({Owner()});
    if (!back) return;
    back->SetLocalScale(Vec3{1});
    back->SetLocalPosition({kColumnX, lowest - kRowStep, 0});
    back->Get<Button>()->onClick.Listen(*this, [this] { debug->GoBack(); });
}

void PanelInstance::FocusFirstItem() const {
    if (items.empty()) return;
    debug->Select(items.front()->Owner());
    if (const Ref<TextField> field = items.front()->Get<TextField>()) field->Activate();
}

}  // namespace talvoro
