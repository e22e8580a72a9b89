#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/font.h"
#include "framework/game/persistent_singleton.h"

namespace talvoro {

class Camera;
struct Picture;

struct DialogueInfo {
    float beforeShowDialogueTime = 0;
    float showDuration = 0;
    std::string content;
};

class DialoguesEndListener {
public:
    virtual ~DialoguesEndListener() = default;
    // `finish` is false when a one-line run stopped with lines still to come.
    virtual void DialoguesEnd(bool finish, int curIndex) = 0;
};

// Timed lines of dialogue, drawn over a speaker's head or at a fixed point. The story needs none.
class DialoguesShowControl : public PersistentSingleton<DialoguesShowControl> {
public:
    bool showingDialogue = false;
    bool showingAWord = false;
    std::vector<DialogueInfo> dialogues;
    int dialogueIndex = 0;  // the next line
    int dialogueCount = 0;
    Ref<DialoguesEndListener> endlistener;
    std::string text;

    std::optional<FontWeight> myFont;
    int fontSize = 18;
    bool fontBigger = false;  // each line one point larger than the last
    Color textColor;
    Color outLineColor{0, 0, 0, 1};
    const Picture* textBG = nullptr;  // not drawn

    Ref<Camera> curCamera;
    bool wordOnBoyHeadTop = true;  // else at `subtitlePoint`
    Ref<Object> target;
    float textHeight = 4;  // above the target
    Ref<Object> subtitlePoint;
    Vec3 dialogWorldPosition{};

    static void Describe(Schema<DialoguesShowControl>& schema);

    void Init();
    void SetDialoguesContent(std::vector<DialogueInfo> list, Ref<DialoguesEndListener> listener);
    void DialoguesHandle(bool oneWord);  // the next line, or all that remain
    void ShowAWord(std::string word, float beforeShowDialogueTime, float showDuration);

    void OnOverlay() override;

private:
    bool HasLine() const { return dialogueIndex >= 0 && dialogueIndex < std::ssize(dialogues); }
    Sequence DialogueShow(float before, float duration, bool oneWord);
    Sequence OneWordShow(std::string word, float before, float duration);
    void Finish();
};

}  // namespace talvoro
