#include "cat/controller/probe_lines.h"

#include "engine/render/codecs.h"
#include "engine/render/painter.h"

namespace talvoro {

// Collects line segments for one frame and draws each as a thin quad above the level. Callers
// share a single renderer, which Show makes when there is none, and both sides compare frame
// numbers to tell fresh lines from old ones.
void ProbeLines::Show(Vec2 from, Vec2 to) {
    constexpr int kAboveTheLevel = 700;
    static Ref<ProbeLines> shown;
    if (!shown) {
        shown = Object::Create("ProbeLines")->Add<ProbeLines>();
        shown->order = kAboveTheLevel;
        shown->color = {0.2f, 1, 0.4f};
    }
    // The frame's first call sees an older number and empties the list; later calls in that frame
    // add to it.
    if (std::exchange(shown->frame, Clock::Frame()) != Clock::Frame()) shown->lines.clear();
    shown->lines.emplace_back(from, to);
    // All of them are within a few units of the cat.
    shown->bounds = {{from - 5.0f, 0}, {from + 5.0f, 0}};
    shown->Reshaped();
}

void ProbeLines::Draw(Painter& painter) {
    constexpr float kHalfWidth = 0.012f;
    constexpr Index kQuad[] = {0, 1, 2, 0, 2, 3};
    // Without a call to Show this frame, the lines left over are stale.
    if (frame != Clock::Frame()) return;
    for (const auto& [from, to] : lines) {
        const Vec2 aside = Rotated(Normalized(to - from), 90) * kHalfWidth;
        const Vertex corners[] = {
            {{from - aside, 0}}, {{to - aside, 0}}, {{to + aside, 0}}, {{from + aside, 0}}};
        painter.Draw(corners, kQuad, {}, color);
    }
}

}  // namespace talvoro
