/*
 * Draws distant scenery that is placed afresh from the visible area on each draw. ScaleIn and the
 * rate turn the view's size and centre into a place in the object's plane. Bands wrap one copy to
 * the middle of the view, repeat it sideways, and skip rows covered by the solid parts of bands in
 * front. Specks rebuild their whole field from a fixed random seed and the clock, so no state is
 * carried from frame to frame.
 */
#include "cat/camera/backdrop.h"

#include "engine/core/random.h"
#include "engine/render/codecs.h"

namespace talvoro {
namespace {

constexpr float kViewHeight = 14;
constexpr float kHalfWorld = 240;  // short of halfway to the other world
constexpr float kFarAway = 1e5f;

// A climb lowers a band ever less, and never by more than its rate times kMostSink.
constexpr float kMostSink = 8;
// The height at which a climb has used about three quarters of its sink: tanh(1) is 0.76.
constexpr float kClimb = 24;

// `value` brought within half a period of 0.
float Wrapped(double value, float period) {
    // The remainder is taken in double and narrowed afterwards, so a large clock value does not
    // cost precision. With a period of 360, 350 becomes -10. The period must not be 0.
    return static_cast<float>(std::remainder(value, period));
}

// Columns of a matrix that scales, turns and then moves. The y axis is the x axis turned by a
// quarter, (-x.y, x.x), so the shape is not skewed.
Mat4 Placed(Vec2 at, float degrees, float scale) {
    const Vec2 x = Rotated({scale, 0}, degrees);
    return {Vec4(x, 0, 0), Vec4(-x.y, x.x, 0, 0), Vec4(0, 0, 1, 0), Vec4(at, 0, 1)};
}

}  // namespace

void BackdropPart::Describe(Schema<BackdropPart>& schema) {
    schema.Extends<Renderer>();
    schema.Field("picture", &BackdropPart::picture).Required();
    schema.Field("rate", &BackdropPart::rate);
    schema.Field("drift", &BackdropPart::drift);
    schema.Field("spin", &BackdropPart::spin);
}

void BackdropPart::Prepare() const {
    if (picture) picture->Expect(Picture::Drawn::Whole);
}

// The real place depends on the view, which is not known here, so the bounds cover wherever the
// part could be drawn, while their height stays within one world.
Bounds BackdropPart::LocalBounds() const {
    return {{-kFarAway, -kHalfWorld, 0}, {kFarAway, kHalfWorld, 0}};
}

float BackdropPart::ScaleIn(const Rect& view) const {
    // Rate 0 gives the zoom itself, so the part keeps its size on screen; rate 1 gives 1, as for
    // the ground. For a view 28 high the zoom is 2, and a rate of 0.5 gives 2 / 1.5, or 1.33.
    const float zoom = view.Size().y / kViewHeight;
    return zoom / (1 + rate * (zoom - 1));
}

void BackdropBand::Describe(Schema<BackdropBand>& schema) {
    schema.Extends<BackdropPart>();
    schema.Field("offset", &BackdropBand::offset);
    schema.Field("repeats", &BackdropBand::repeats);
    schema.Field("period", &BackdropBand::period);
    schema.Field("hiddenBy", &BackdropBand::hiddenBy);
}

void BackdropBand::Prepare() const {
    // Replaces the base's request for a whole picture, because DrawCopy draws parts of it.
    if (picture) picture->Expect(Picture::Drawn::InPatches);
}

// Needs a picture; both callers test for one first.
Rect BackdropBand::AreaIn(const Rect& view) const {
    const Vec2 eye = view.Centre();
    const double along = offset.x + drift.x * Clock::Now() - eye.x * rate;
    const float step = period > 0 ? period : picture->Size().x;
    const float middle = picture->area.Centre().x;
    // Wrapping the centre rather than the left edge puts this copy within half a step of the
    // view's middle. With a step of 20, a centre at 33 wraps to -7. Vertically, an eye at 24 and a
    // rate of 0.5 lower the band by 0.5 * 8 * 0.76, about 3.
    const Vec2 shift{repeats ? Wrapped(along + middle, step) - middle : along,
                     offset.y - rate * kMostSink * std::tanh(eye.y / kClimb)};
    const float scale = ScaleIn(view);
    return {eye + (picture->area.min + shift) * scale, eye + (picture->area.max + shift) * scale};
}

// What is left of `view` between the solid parts of all the bands in front.
Rect BackdropBand::Uncovered(const Rect& view) const {
    Rect window = view;
    // The chain must end, or this loop would not. A band that is stopped or has no picture hides
    // nothing, but the bands in front of it still count.
    for (Ref<BackdropBand> band = hiddenBy; band; band = band->hiddenBy) {
        if (!band->IsRunning() || !band->picture) continue;
        const Rect area = band->AreaIn(view);
        const Vec4 solid = band->picture->border * band->ScaleIn(view);
        // A band whose area starts at -7 with a solid bottom of 3 raises the window's bottom to
        // -4. The window can end up empty, with its bottom above its top; drawRows then draws
        // nothing.
        if (solid.y > 0) window.min.y = std::max(window.min.y, area.min.y + solid.y);
        if (solid.w > 0) window.max.y = std::min(window.max.y, area.max.y - solid.w);
    }
    return window;
}

void BackdropBand::Draw(Painter& painter) {
    const Rect view = painter.VisibleArea();
    // An endless view would need endless copies, and its width could not be converted to an int
    // below.
    if (!picture || !std::isfinite(view.Size().x)) return;
    const Rect window = Uncovered(view);
    const Rect nearest = AreaIn(view);
    const float step = period > 0 ? period * ScaleIn(view) : nearest.Size().x;
    // Copies needed on either side of the nearest. A view 30 wide with a step of 20 gives 0 + 1,
    // so three copies are tried and those outside the view are skipped.
    const int reach = repeats ? static_cast<int>(view.Size().x / 2 / step) + 1 : 0;
    for (int copy = -reach; copy <= reach; ++copy) {
        const Vec2 shift{static_cast<float>(copy) * step, 0};
        const Rect area{nearest.min + shift, nearest.max + shift};
        if (area.max.x < view.min.x || area.min.x > view.max.x) continue;
        // A turning band is drawn whole, without the window or the endless solid parts, since its
        // rows no longer lie level.
        if (spin != 0) {
            DrawTurned(painter, area);
        } else {
            DrawCopy(painter, area, window);
        }
    }
}

void BackdropBand::DrawCopy(Painter& painter, const Rect& area, const Rect& window) const {
    const auto drawRows = [&](float from, float to, float partFrom, float partTo) {
        if (from >= to) return;
        painter.DrawPart(*picture, {{area.min.x, from}, {area.max.x, to}},
                         {{0, partFrom}, {1, partTo}}, window,
                         {.color = color, .blend = GetBlend()});
    };
    // Turns a height into a fraction of the picture: in an area from -4 to 6, a y of 1 gives 0.5.
    // Cutting the rows and the picture by the same share keeps the visible part unstretched.
    const auto share = [&](float y) { return (y - area.min.y) / area.Size().y; };
    const float bottom = std::max(area.min.y, window.min.y);
    const float top = std::min(area.max.y, window.max.y);
    drawRows(bottom, top, share(bottom), share(top));

    // A sliver of the picture's edge is stretched over the gap between the picture and the window,
    // which makes a solid part endless. Where there is no gap, drawRows returns at once.
    constexpr float kRim = 1e-3f;
    if (picture->border.y > 0) drawRows(window.min.y, area.min.y, 0, kRim);
    if (picture->border.w > 0) drawRows(area.max.y, window.max.y, 1 - kRim, 1);
}

void BackdropBand::DrawTurned(Painter& painter, const Rect& area) const {
    const Mat4 plane = painter.GetTransform();
    const Vec2 half = area.Size() / 2.0f;
    // The picture is drawn around the origin, so it turns about its own centre. The old transform
    // must be put back, because the next copy builds on whatever is set.
    painter.SetTransform(plane * Placed(area.Centre(), Wrapped(spin * Clock::Now(), 360), 1));
    painter.DrawPicture(*picture, {-half, half}, {.color = color, .blend = GetBlend()});
    painter.SetTransform(plane);
}

void BackdropSpecks::Describe(Schema<BackdropSpecks>& schema) {
    schema.Extends<BackdropPart>();
    schema.Field("count", &BackdropSpecks::count);
    schema.Field("field", &BackdropSpecks::field);
    schema.Field("sizes", &BackdropSpecks::sizes);
    schema.Field("wander", &BackdropSpecks::wander);
    schema.Field("twinkle", &BackdropSpecks::twinkle);
}

void BackdropSpecks::Draw(Painter& painter) {
    const Rect view = painter.VisibleArea();
    if (!picture) return;
    const Mat4 plane = painter.GetTransform();
    const Paint paint{.texture = picture->GetTexture().get(), .blend = GetBlend()};
    const float scale = ScaleIn(view);

    // The same numbers on every frame, so each speck is a function of the time alone.
    Random random(count + order);
    for (int i = 0; i < count; ++i) {
        // The draws must keep their number and order, or the specks would jump between frames.
        // Braces fix which value becomes x, and the skip of unseen specks comes after the last
        // draw.
        const Vec2 home = Vec2{random.Value(), random.Value()} * field.Size();
        const float size = random.Range(sizes.x, sizes.y);
        // Specks run at their own pace, and the added 100 seconds spreads them from the start: at
        // clock 0 their times already range from 60 to 140.
        const double time = (Clock::Now() + 100) * random.Range(0.6f, 1.4f);
        const auto wave = [&](double pace) { return static_cast<float>(std::sin(time * pace)); };

        const Vec2 start = home + wander * Vec2(wave(0.7), wave(0.45)) - view.Centre() * rate;
        // Wrapped about 0, and moved to the field's centre below. In a field 48 wide, 30 becomes
        // -18, so a speck leaving one side returns on the other.
        const Vec2 inField{Wrapped(start.x + drift.x * time, field.Size().x),
                           Wrapped(start.y + drift.y * time, field.Size().y)};
        const Vec2 at = view.Centre() + (field.Centre() + inField) * scale;
        // A full picture size each way, twice what an upright centred copy needs, leaves room for
        // turning.
        const Vec2 reach = picture->Size() * size * scale;
        if (!view.Overlaps({at - reach, at + reach})) continue;

        // The wave is brought from -1..1 to 0..1, so a twinkle of 0.4 moves the alpha between 0.6
        // and 1 times the colour's own.
        const float alpha = color.a * (1 - twinkle * (0.5f + 0.5f * wave(1.7)));
        painter.SetTransform(plane * Placed(at, Wrapped(spin * time, 360), size * scale));
        painter.DrawQuad(picture->area, {{0, 0}, {1, 1}}, color.WithAlpha(alpha), paint);
    }
    painter.SetTransform(plane);
}

}  // namespace talvoro
