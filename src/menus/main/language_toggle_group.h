#pragma once

#include <memory>

#include "menus/main/menu_screen.h"

namespace talvoro {

class Material;

// An endless roll of the languages' names, turned by commands or by dragging its object's area.
class LanguageToggleGroup : public MenuScreen, public PointerHandler {
public:
    Ref<Object> languageObj;
    std::shared_ptr<Material> UIRoll;  // scrolled through "_ScrollY"
    int languageCount = 10;

    int currentLanguage = 1;  // from 1
    bool isSlide = false;     // commands are dropped meanwhile
    float beginUV = 0;        // where the roll rests
    float endUV = 0;          // where a drag has taken it

    static void Describe(Schema<LanguageToggleGroup>& schema);

    void Execute(Operating op) override;
    void Confirm() override;
    void Close() override { CloseAndHide(languageObj); }
    void Previous() override;
    void Next() override;
    void OnEnable() override;

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

private:
    float UVInterval() const { return 1.f / static_cast<float>(languageCount); }
    float HeightOf(const Pointer& pointer) const;
    void Turn(int rows, float seconds);
    void Scroll(float uv);
    Sequence Slide(float time, float begin, float end);

    float lastMovePixels_ = 0;
    Task sliding_;
};

}  // namespace talvoro
