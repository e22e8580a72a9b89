#pragma once

#include <fmt/format.h>

#include "cat/controller/cat.h"
#include "engine/device/input.h"
#include "support/level.h"

namespace talvoro {

// The shipped cat on a test's own ground, worked by the keys. Places are relative to `origin`.
class Course : public Level {
protected:
    static constexpr Vec2 kNear{0, 50};
    static constexpr Vec2 kFarInside{900, -450};
    static constexpr float kRest = 0.3f;

    // Ground under a line that runs from left to right.
    static std::string Ground(const std::vector<Vec2>& line, const char* tag = "Untagged") {
        std::string points;
        for (const Vec2 point : line) points += fmt::format("[{}, {}], ", point.x, point.y);
        return fmt::format(
            "{{layer: Ground, tag: {}, PolygonCollider: {{points: [{}[{}, -30], [{}, -30]]}}}}",
            tag, points, line.back().x, line.front().x);
    }
    static std::string Flat() { return Ground({{-50, 0}, {50, 0}}); }

    // `objects` are the items of a YAML flow list. The cat is left standing at x = 0.
    void Build(const std::string& objects, Vec2 at = kNear) {
        for (const Control key : {Control::Left, Control::Right, Control::Jump}) Release(key);
        origin = at;
        Open(fmt::format("{{use: level/checkpoint}}, {{at: [{}, {}], children: [{}]}}", at.x, at.y,
                         objects));
        PlayUntil(HasInput);
        if (at.y < 0) {
            Press(Control::Switch);
            PlayUntil([] { return !Hub().IsOutside; });
        }
        Put({0, kRest});
        Play(0.3f);
    }

    void Put(Vec2 place) const {
        Cat().Remove();
        Cat().SetPosition({origin + place, 0});
        Cat().Restore();
    }
    Vec2 Where() const { return Vec2(Cat().Position()) - origin; }
    static bool Stands() { return Cat().state == RoleState::Grounded; }

    static void Hold(Control key) { Input::Feed(key, true); }
    static void Release(Control key) { Input::Feed(key, false); }
    void Press(Control key, float seconds = 0) {
        Hold(key);
        Play(std::max(seconds, frameSeconds));
        Release(key);
    }

    // Plays until the rise is over, and gives the height of the feet.
    float Peak() {
        Step();
        PlayUntil([] { return Cat().state != RoleState::Raising; });
        return Where().y - kRest;
    }
    void Land() {
        PlayUntil(Stands, 5);
        Play(0.2f);
    }

    Vec2 origin{};
};

}  // namespace talvoro
