#pragma once

#include <string>

#include "engine/ui/widget.h"

namespace talvoro {

class UiText;

// One line of typed text. Activating it starts the typing, and Return ends it.
class TextField : public Widget {
public:
    std::string text;
    int maxLength = 32;  // in characters
    Ref<UiText> label;
    Event onSubmit;  // with the text

    static void Describe(Schema<TextField>& schema);

    bool IsTyping() const;

    void Activate() override;
    void OnTick() override;
    void OnDisable() override;

private:
    void Type();

    std::int64_t activatedIn_ = -1;
};

}  // namespace talvoro
