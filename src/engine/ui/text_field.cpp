/*
 * One shared reference says which field is typing, so activating a field takes the typing from any
 * other. Return, a disable or a selection that moves elsewhere clears it. While a field holds it,
 * each tick after the frame of activation adds the typed text and shows it with a bar at the end.
 */
#include "engine/ui/text_field.h"

#include "engine/device/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/utf8.h"

namespace talvoro {
namespace {

Ref<TextField> typingField;

}  // namespace

void TextField::Describe(Schema<TextField>& schema) {
    schema.Extends<Widget>();
    schema.Field("text", &TextField::text);
    schema.Field("maxLength", &TextField::maxLength);
    schema.Field("label", &TextField::label);
    schema.Field("onSubmit", &TextField::onSubmit);
}

bool TextField::IsTyping() const {
    return typingField.Get() == this;
}

void TextField::Activate() {
    if (!interactable) return;
    typingField = this;
    activatedIn_ = Clock::Frame();
    if (navigable && Selector::Current()) Selector::Current()->selected = Owner();
}

void TextField::OnTick() {
    Widget::OnTick();
    const bool left = navigable && Selector::Current() && Selector::Selection() != Ref(Owner());
    if (IsTyping() && left) typingField = {};
    // The key that started the typing is not part of it.
    if (IsTyping() && Clock::Frame() != activatedIn_) Type();
    if (label) label->text = IsTyping() ? text + "|" : text;
}

void TextField::OnDisable() {
    Widget::OnDisable();
    if (IsTyping()) typingField = {};
}

void TextField::Type() {
    // The new text goes in whole and is then cut from the end to maxLength, with a negative length
    // taken as 0.
    text += Input::TypedText();
    while (std::ssize(DecodeUtf8(text)) > std::max(maxLength, 0)) PopCharacter(text);
    if (Input::Pressed(Key::Backspace)) PopCharacter(text);
    if (Input::Pressed(Key::Return)) {
        // Typing ends before the event fires, so a handler can activate a field again without that
        // being undone here.
        typingField = {};
        onSubmit.Fire(text);
    }
}

}  // namespace talvoro
