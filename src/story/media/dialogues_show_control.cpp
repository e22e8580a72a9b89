/*
 * Plays lines of dialogue on timers and draws the current one on the overlay. SetDialoguesContent
 * stores a list, DialoguesHandle starts DialogueShow for the next line, and that sequence fills
 * `text`, clears it and then goes on, pauses or finishes. OnOverlay draws whatever `text` holds at
 * that moment, so timing and drawing meet only in the shared fields. ShowAWord takes a shorter
 * path that needs no list.
 */
#include "story/media/dialogues_show_control.h"

#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/render/codecs.h"
#include "engine/ui/gui.h"

namespace talvoro {
namespace {

constexpr Vec2 kOutline[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

// Turns a typed backslash and n into a real line break. The four characters a\nb lose the
// backslash, and the n left in its place is overwritten, which makes three.
std::string WithLineBreaks(std::string text) {
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.erase(at, 1);
        text[at] = '\n';
    }
    return text;
}

}  // namespace

void DialoguesShowControl::Describe(Schema<DialoguesShowControl>& schema) {
    schema.Field("myFont", &DialoguesShowControl::myFont);
    schema.Field("fontSize", &DialoguesShowControl::fontSize);
    schema.Field("fontBigger", &DialoguesShowControl::fontBigger);
    schema.Field("textColor", &DialoguesShowControl::textColor);
    schema.Field("outLineColor", &DialoguesShowControl::outLineColor);
    schema.Field("textBG", &DialoguesShowControl::textBG);
    schema.Field("curCamera", &DialoguesShowControl::curCamera);
    schema.Field("wordOnBoyHeadTop", &DialoguesShowControl::wordOnBoyHeadTop);
    schema.Field("target", &DialoguesShowControl::target);
    schema.Field("textHeight", &DialoguesShowControl::textHeight);
    schema.Field("subtitlePoint", &DialoguesShowControl::subtitlePoint);
    schema.Action("Init", &DialoguesShowControl::Init);
    schema.Action("DialoguesHandle", &DialoguesShowControl::DialoguesHandle);
}

// Also puts the placement, height and growing letters back to their defaults. As
// SetDialoguesContent calls this, a caller who wants other values must set them after that call.
void DialoguesShowControl::Init() {
    fontSize = 18;
    dialogueIndex = 0;
    dialogueCount = 0;
    textHeight = 4;
    fontBigger = false;
    text.clear();
    wordOnBoyHeadTop = true;
    dialogWorldPosition = {};
}

void DialoguesShowControl::SetDialoguesContent(std::vector<DialogueInfo> list,
                                               Ref<DialoguesEndListener> listener) {
    endlistener = listener;
    // Must come before the new count is stored, because it sets `dialogueCount` to zero.
    Init();
    dialogues = std::move(list);
    dialogueCount = static_cast<int>(dialogues.size());
}

void DialoguesShowControl::DialoguesHandle(bool oneWord) {
    if (!HasLine()) return;
    showingDialogue = true;
    const DialogueInfo& line = dialogues[dialogueIndex];
    Run(DialogueShow(line.beforeShowDialogueTime, line.showDuration, oneWord));
}

void DialoguesShowControl::ShowAWord(std::string word, float beforeShowDialogueTime,
                                     float showDuration) {
    Run(OneWordShow(std::move(word), beforeShowDialogueTime, showDuration));
}

Sequence DialoguesShowControl::DialogueShow(float before, float duration, bool oneWord) {
    co_await Seconds(before);
    if (fontBigger) ++fontSize;
    // Checked again because the list may have been replaced by a shorter one during the wait.
    text = HasLine() ? dialogues[dialogueIndex].content : "";
    // Advanced while the line is still on show, so the listener gets the index of the next line.
    // With three lines taken singly it receives 1, then 2, and at the end the full count of 3 from
    // Finish.
    ++dialogueIndex;
    co_await Seconds(duration);
    text.clear();

    if (!HasLine()) {
        Finish();
    } else if (!oneWord) {
        DialoguesHandle(false);
    } else if (endlistener) {
        endlistener->DialoguesEnd(false, dialogueIndex);
    }
}

Sequence DialoguesShowControl::OneWordShow(std::string word, float before, float duration) {
    showingDialogue = true;
    showingAWord = true;
    co_await Seconds(before);
    text = word;
    co_await Seconds(duration);
    text.clear();
    showingAWord = false;
    Finish();
}

void DialoguesShowControl::Finish() {
    showingDialogue = false;
    if (endlistener) endlistener->DialoguesEnd(true, dialogueCount);
}

void DialoguesShowControl::OnOverlay() {
    // A single word has no list behind it, so `showingAWord` lets it past the empty check.
    if (!showingDialogue || (dialogues.empty() && !showingAWord)) return;
    const Ref<Object> anchor = wordOnBoyHeadTop ? target : subtitlePoint;
    if (!anchor || !curCamera) return;
    dialogWorldPosition = anchor->Position() + Vec3(0, wordOnBoyHeadTop ? textHeight : 0, 0);

    const std::string words = WithLineBreaks(text);
    const GuiStyle outline{static_cast<float>(fontSize), outLineColor, myFont};
    const Vec2 size = Gui::Measure(words, outline);
    const Vec2 point = curCamera->WorldToScreen(dialogWorldPosition);
    // Centres the text on the point and flips the vertical axis, so that the text's lower edge
    // rests on the point. On a screen 1080 high, text of 100 by 20 at (500, 300) gets the corner
    // (450, 760).
    const Vec2 corner{point.x - size.x / 2, Display::Resolution().height - point.y - size.y};
    // Four copies, each one unit off, make the outline. The coloured text must be drawn last to
    // lie on top.
    for (const Vec2 shift : kOutline) Gui::Label(corner + shift, words, outline);
    Gui::Label(corner, words, {outline.size, textColor, myFont});
}

}  // namespace talvoro
