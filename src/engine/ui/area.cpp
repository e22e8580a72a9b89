/*
 * Works out the rectangles of interface objects, each in its own coordinates, and places objects
 * by them. Sizes come from above: RectOf asks the object's Area or Canvas, or else climbs to the
 * parent. An anchored area is moved when its computed place changes, while Flow places children
 * only when Arrange is called.
 */
#include "engine/ui/area.h"

#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace talvoro {
namespace {

Rect ParentRect(const Object& object) {
    return object.Parent() ? RectOf(*object.Parent()) : Rect{};
}

void PlaceAt(Object& object, Vec2 place) {
    const Vec3 position{place, object.LocalPosition().z};
    if (position != object.LocalPosition()) object.SetLocalPosition(position);
}

}  // namespace

void Area::Describe(Schema<Area>& schema) {
    schema.Field("size", &Area::size);
    schema.Field("stretch", &Area::stretch);
    schema.Field("pivot", &Area::pivot);
    schema.Field("anchor", &Area::anchor);
    schema.Field("offset", &Area::offset);
    schema.Field("blocks", &Area::blocks);
    schema.Field("clips", &Area::clips);
}

Rect Area::LocalRect() const {
    // With size -20, stretch 1 and a parent 200 wide, the width is 180, and a pivot of 0.5 puts it
    // from -90 to 90. Without stretch the parent isn't asked.
    const Vec2 whole = stretch == Vec2{} ? size : size + stretch * ParentRect(Owner()).Size();
    return {-pivot * whole, (1.0f - pivot) * whole};
}

void Area::OnEnable() {
    FollowAnchor();
}

void Area::OnTick() {
    FollowAnchor();
}

void Area::FollowAnchor() {
    if (!anchor) return;
    const Rect parent = ParentRect(Owner());
    // Anchor 0 is the parent's min edge and 1 its max: in a parent from -100 to 100, anchor 0.75
    // and offset 5 give 55.
    const Vec2 place = parent.min + parent.Size() * *anchor + offset;
    // In between, tweens and clips are free to move the object.
    if (place != placedAt_) PlaceAt(Owner(), place);
    placedAt_ = place;
}

Rect RectOf(const Object& object) {
    if (const Ref<Area> area = object.Get<Area>()) return area->LocalRect();
    if (object.Get<Canvas>()) return Canvas::ScreenRect();
    // With neither, it has its parent's size, centred on itself.
    const Vec2 half = ParentRect(object).Size() * 0.5f;
    return {-half, half};
}

void AlphaGroup::Describe(Schema<AlphaGroup>& schema) {
    schema.Field("alpha", &AlphaGroup::alpha);
    schema.Field("catchesPointer", &AlphaGroup::catchesPointer);
    schema.Field("independent", &AlphaGroup::independent);
}

void Flow::Describe(Schema<Flow>& schema) {
    schema.Field("columns", &Flow::columns);
    schema.Field("step", &Flow::step);
    schema.Field("align", &Flow::align);
}

void Flow::Arrange() {
    const auto children = Owner().ChildList();
    const int count = static_cast<int>(std::ranges::count_if(children, &Object::IsSelfActive));
    if (count == 0) return;

    const int across = columns > 0 ? std::min(columns, count) : count;
    // Rounds up: 7 children in 3 columns make 3 rows.
    const int down = (count + across - 1) / across;
    // Counted in steps. For those 3 by 3 and an align of 0.5, the first is at (-1, 1), so index 4
    // lands on (0, 0).
    const Vec2 first{static_cast<float>(1 - across) * align.x,
                     static_cast<float>(down - 1) * (1 - align.y)};
    int index = 0;
    for (Object* child : children) {
        if (!child->IsSelfActive()) continue;
        PlaceAt(*child, (first + Vec2{index % across, -(index / across)}) * step);
        ++index;
    }
}

}  // namespace talvoro
